/*
 * Slides the first child sideways by a share of its overflow, the width by which it exceeds the
 * view; dragging changes that share.
 */
#include "engine/ui/scroll_view.h"

#include "engine/content/declaration.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_event.h"

namespace engine {

void ScrollView::Declare(Declaration<ScrollView>& type)
{
    type.Setting("horizontalPosition", &ScrollView::horizontalPosition);
}
REGISTER_TYPE(ScrollView);

Ref<Transform> ScrollView::content() const
{
    return transform().children().empty() ? nullptr : transform().children().front();
}

Vec2 ScrollView::ContentOffset(Vec2 size) const
{
    // With an overflow of 200, position 0 gives 100, which lines up the left ends, and 1 gives
    // -100.
    return {(0.5f - Clamp01(horizontalPosition)) * Overflow(size), 0};
}

void ScrollView::OnPointerDrag(const PointerEvent& event)
{
    const WidgetPlacement view = PlacementOf(object());
    // Scaled to match the event's motion, so the content keeps pace with the pointer. Without
    // overflow there is nothing to divide by.
    const float range = Overflow(view.size) * view.pose.scale();
    if (range > 0)
        horizontalPosition = Clamp01(horizontalPosition - event.motion.x / range);
}

float ScrollView::Overflow(Vec2 size) const
{
    return content() ? std::max(SizeOf(content()->object(), size).x - size.x, 0.0f) : 0;
}

} // namespace engine
