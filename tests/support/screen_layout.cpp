#include "support/screen_layout.h"

#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ranges>

using namespace engine;

namespace {

/// An average glyph of the game's typeface, bold or not, as a share of the font size: a line's width is about its
/// count of characters times this.
constexpr float k_glyphWidth = 0.6f;
constexpr float k_lineHeight = 1.2f;

/// What a player sees or touches of a widget, in screen points: a rectangle with round corners.
struct Seen {
    Region box;
    float radius = 0;

    bool Overlaps(const Seen& other) const
    {
        // Between the boxes that the corners' centres span, along each axis: a gap, or how deep they overlap.
        const Region inner = Shrunk(), otherInner = other.Shrunk();
        const Vec2 apart = glm::max(inner.min - otherInner.max, otherInner.min - inner.max);
        return glm::all(glm::lessThan(apart, Vec2(0))) || Length(glm::max(apart, 0.0f)) < radius + other.radius;
    }

    Region Shrunk() const { return {box.min + radius, box.max - radius}; }
};

std::size_t CharacterCount(std::string_view text)
{
    // UTF-8: every byte but continuation bytes begins a character.
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

/// Its lines, about as wide and high as they are drawn, placed in the rectangle as the text aligns them. Text
/// overflows a rectangle that is too small for it.
Region TextBounds(const Text& text, const WidgetPlacement& placement)
{
    const Region rectangle = placement.bounds();
    const float scale = placement.pose.scale();
    const float across = rectangle.max.x - rectangle.min.x;
    Vec2 size;
    for (const auto line : std::views::split(std::string_view(text.text), '\n')) {
        const float width = static_cast<float>(CharacterCount(std::string_view(line.begin(), line.end()))) *
                            k_glyphWidth * text.fontSize * scale;
        const float rows = text.wrap && across > 0 ? std::max(std::ceil(width / across), 1.0f) : 1;
        size = {std::max(size.x, text.wrap ? std::min(width, across) : width), size.y + rows};
    }
    size.y *= k_lineHeight * text.fontSize * scale;
    const Vec2 center = rectangle.center() + OffsetOf(text.align) * (rectangle.max - rectangle.min - size);
    return {center - size / 2.0f, center + size / 2.0f};
}

/// A text by its lines; an image that keeps touches from what lies behind it by the whole rectangle in which it takes
/// them, and any other by what it draws, round corners and all.
Seen SeenOf(const SceneObject& widget)
{
    const WidgetPlacement placement = PlacementOf(widget);
    if (const Ref<Text> text = widget.GetComponent<Text>())
        return {TextBounds(*text, placement)};
    const Region box = placement.bounds();
    const Ref<Image> image = widget.GetComponent<Image>();
    const Vec2 half = (box.max - box.min) / 2.0f;
    const bool drawnOnly = image && !image->solid();
    return {box, drawnOnly ? std::min({image->radius * placement.pose.scale(), half.x, half.y}) : 0};
}

/// Faded out on its own, like a reward's text between two taps. (A whole screen that is hidden is still judged.)
bool ShowsNothing(const SceneObject& widget)
{
    const Ref<WidgetGroup> group = widget.GetComponent<WidgetGroup>();
    return group && group->opacity <= 0;
}

} // namespace

bool SeenApart(const SceneObject& widget, const SceneObject& other)
{
    return !SeenOf(widget).Overlaps(SeenOf(other));
}

void ExpectOnScreenApart(const std::vector<const SceneObject*>& widgets, Vec2 size)
{
    Service<Screen>().size = size;
    std::vector<std::tuple<std::string, const SceneObject*, Seen>> placed;
    for (const SceneObject* widget : widgets) {
        if (ShowsNothing(*widget))
            continue;
        const Seen seen = SeenOf(*widget);
        const std::string name =
            fmt::format("{} ({:.0f}, {:.0f} to {:.0f}, {:.0f}) at {} x {}", widget->path(), seen.box.min.x,
                        seen.box.min.y, seen.box.max.x, seen.box.max.y, size.x, size.y);
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(seen.box.min, Vec2(0))) &&
                    glm::all(glm::lessThanEqual(seen.box.max, size)))
            << name << " leaves the screen";
        // A widget's own parts, like the letter on a dial's rim, lie over it by design.
        for (const auto& [other, otherWidget, otherSeen] : placed) {
            const bool related = widget->transform().IsWithin(otherWidget->transform()) ||
                                 otherWidget->transform().IsWithin(widget->transform());
            EXPECT_FALSE(!related && seen.Overlaps(otherSeen)) << name << " covers " << other;
        }
        placed.emplace_back(name, widget, seen);
    }
}
