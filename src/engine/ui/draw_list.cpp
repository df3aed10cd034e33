/*
 * Collects a frame's shapes into one flat array, which the sheets divide into consecutive runs.
 * BeginSheet() must come before anything is added, because Append() counts each item on the last
 * sheet.
 */
#include "engine/ui/draw_list.h"

namespace engine {

void DrawList::Clear()
{
    m_sheets.clear();
    m_items.clear();
}

void DrawList::BeginSheet(std::optional<Mat4> toWorld)
{
    m_sheets.push_back({toWorld, m_items.size()});
    // A clip or fade left over from the previous canvas must not reach this one.
    clip = {};
    opacity = 1;
}

void DrawList::Add(Box box)
{
    box.top = Faded(box.top);
    box.bottom = Faded(box.bottom);
    box.outlineColor = Faded(box.outlineColor);
    const bool visible = box.top.a > 0 || box.bottom.a > 0 || (box.outline > 0 && box.outlineColor.a > 0);
    if (visible && box.fill > 0 && box.placement.bounds().Overlaps(clip))
        Append({box, clip});
}

void DrawList::Add(Label label)
{
    label.color = Faded(label.color);
    if (label.color.a > 0 && !label.text.empty())
        Append({label, clip});
}

void DrawList::AddLine(const FlatPose& pose, std::span<const Vec2> points, float width, Color color)
{
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 span = points[i] - points[i - 1];
        const Vec2 along = Normalized(span);
        const FlatPose segment{points[i] - span / 2.0f, along, {-along.y, along.x}};
        // The extra width gives half a width beyond each point for the round ends: from (0, 0) to
        // (10, 0) at width 2, the box is 12 by 2 with radius 1.
        Add(Box{.placement = {pose * segment, {Length(span) + width, width}}, .radius = width / 2, .top = color});
    }
}

void DrawList::Append(const Item& item)
{
    m_items.push_back(item);
    ++m_sheets.back().count;
}

} // namespace engine
