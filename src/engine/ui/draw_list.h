#pragma once

#include "engine/math/color.h"
#include "engine/ui/alignment.h"
#include "engine/ui/placement.h"

#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Texture;

/// A rectangle with round corners. Lengths are in the units of its placement.
struct Box {
    WidgetPlacement placement;
    float radius = 0;
    Color top;
    Color bottom = top;
    /// Drawn inside the edge.
    float outline = 0;
    Color outlineColor = k_black;
    /// How far the edge is smeared each way.
    float blur = 0;
    /// The share of its width that is drawn, from the left.
    float fill = 1;
    const Texture* sprite = nullptr;
};

struct TextStyle {
    float fontSize = 24;
    bool bold = false;
    Alignment align = Alignment::Center;
    bool wrap = false;
};

struct Label {
    WidgetPlacement placement;
    /// UTF-8.
    std::string_view text;
    TextStyle style;
    Color color;
    /// Thickens every stroke by this much on each side.
    float swell = 0;
};

/// Everything that the interface shows in one frame, back to front. It points into the widgets, so it must be painted
/// before the world steps again.
class DrawList {
public:
    struct Item {
        std::variant<Box, Label> shape;
        Region clip;
    };

    /// The items of one canvas. They are in pixels, unless the canvas stands in the world.
    struct Sheet {
        std::optional<Mat4> toWorld;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    /// These two apply to whatever is added next.
    Region clip;
    float opacity = 1;

    void Clear();
    void BeginSheet(std::optional<Mat4> toWorld = {});

    void Add(Box box);
    void Add(Label label);
    /// A line with round ends and joints through `points`, which like `width` are in the space of `pose`.
    void AddLine(const FlatPose& pose, std::span<const Vec2> points, float width, Color color);

    std::span<const Sheet> sheets() const { return m_sheets; }
    std::span<const Item> items() const { return m_items; }

private:
    Color Faded(Color color) const { return color.WithAlpha(Clamp01(color.a) * opacity); }
    void Append(const Item& item);

    std::vector<Sheet> m_sheets;
    std::vector<Item> m_items;
};

} // namespace engine
