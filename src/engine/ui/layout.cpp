/*
 * Computes a widget's pose and size by climbing to its canvas, or to its root, and then placing
 * each level inside its parent on the way back. PlacementOf() and PlacementOfParent() call each
 * other for the climb, while PlaceWithin() does a single level, for callers that already hold the
 * parent's placement.
 */
#include "engine/ui/layout.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/row_layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget_group.h"

namespace engine {
namespace {

WidgetPlacement PlacementOfParent(const SceneObject& widget)
{
    const Ref<Transform> parent = widget.transform().parent();
    return parent ? PlacementOf(parent->object()) : Canvas::ScreenPlacement();
}

/// The place that a row or a scroll view gives to its child.
std::optional<Vec2> ArrangedOffset(const SceneObject& widget, Vec2 parentSize)
{
    const Ref<Transform> parent = widget.transform().parent();
    if (!parent)
        return std::nullopt;
    if (const auto row = parent->GetComponent<RowLayout>())
        return row->OffsetOf(widget, parentSize);
    // Only the view's content is scrolled; its other children keep their anchors.
    if (const auto view = parent->GetComponent<ScrollView>(); view && view->content() == &widget.transform())
        return view->ContentOffset(parentSize);
    return std::nullopt;
}

} // namespace

WidgetPlacement PlacementOf(const SceneObject& widget)
{
    const Ref<Canvas> canvas = widget.GetComponent<Canvas>();
    return canvas ? canvas->placement() : PlaceWithin(widget, PlacementOfParent(widget));
}

WidgetPlacement PlaceWithin(const SceneObject& widget, const WidgetPlacement& parent)
{
    const Ref<Rectangle> rectangle = widget.GetComponent<Rectangle>();
    const Vec2 size = SizeOf(widget, parent.size);
    // Poses are centred, so this is an offset between centres: a widget 50 wide, anchored right in
    // a parent of 200, gets 0.5 * (200 - 50) = 75, and its right edge meets the parent's at 100.
    const Vec2 anchored = rectangle ? OffsetOf(rectangle->anchor) * (parent.size - size) : Vec2();
    const Vec2 pivot = rectangle ? OffsetOf(rectangle->pivot) * size : Vec2();

    const Transform& transform = widget.transform();
    // An arranged place replaces the anchor, but the transform's own offset is still added to
    // either.
    const Vec2 center = ArrangedOffset(widget, parent.size).value_or(anchored) + Vec2(transform.localPosition());
    const FlatPose aboutPivot{center + pivot, Vec2(transform.localRotation() * k_right) * transform.localScale().x,
                              Vec2(transform.localRotation() * k_up) * transform.localScale().y};
    // The pose is built at the pivot and then shifted back to the centre, so that rotation and
    // scale leave the pivot where it is.
    return {parent.pose * aboutPivot.Shifted(-pivot), size};
}

Vec2 SizeOf(const SceneObject& widget, Vec2 parentSize)
{
    if (const auto row = widget.GetComponent<RowLayout>())
        return row->SizeWithin(parentSize);
    if (const auto rectangle = widget.GetComponent<Rectangle>())
        return rectangle->SizeWithin(parentSize);
    // An object that shows nothing takes its parent's whole size, so its children anchor as if to
    // that parent.
    const bool isWidget = widget.GetComponent<Graphic>() || widget.GetComponent<ScrollView>();
    return isWidget ? Vec2(Rectangle::k_defaultExtent) : parentSize;
}

bool TakesInput(const SceneObject& widget)
{
    // The nearest canvas ends the climb, so groups above it have no say, while one on the canvas's
    // own object still counts.
    for (const Transform* above = &widget.transform(); above; above = above->parent()) {
        const Ref<WidgetGroup> group = above->GetComponent<WidgetGroup>();
        if (group && group->enabled() && (group->opacity <= 0 || !group->interactable))
            return false;
        if (const auto canvas = above->GetComponent<Canvas>())
            return canvas->enabled() && widget.activeInHierarchy();
    }
    return widget.activeInHierarchy();
}

} // namespace engine
