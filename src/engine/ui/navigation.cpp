/*
 * Chooses which button the selection goes to, by scanning the widget map and keeping the cheapest
 * candidate. Directional moves are priced by CostOfMove(), and nearest-neighbour searches by the
 * gap between edges. A candidate must also be selectable: its canvas and button allow it, and the
 * map finds it reachable.
 */
#include "engine/ui/navigation.h"

#include "engine/ui/button.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

using Entry = WidgetMap::Entry;

/// A button in the same row or column wins over a nearer one that lies beside it.
constexpr float k_sidewaysCost = 4;
/// Among those in line, this favours the one that is straightest ahead.
constexpr float k_offCenterCost = 0.1f;

bool HasWillingButton(const SceneObject& object)
{
    const Ref<Button> button = object.GetComponent<Button>();
    return button && button->activeAndEnabled() && button->interactable && button->navigable;
}

bool IsSelectable(const WidgetMap& widgets, const Entry& entry)
{
    return entry.canvas->navigable && HasWillingButton(*entry.object) && widgets.IsReachable(entry);
}

/// Empty unless `to` lies beyond the edge of `from` in that direction.
std::optional<float> CostOfMove(const Region& from, const Region& to, Vec2 direction)
{
    // The axis at right angles to the move: (0, 1) when going left or right.
    const Vec2 across{std::abs(direction.y), std::abs(direction.x)};
    const Vec2 step = to.center() - from.center();
    const float ahead = Dot(step, direction);
    // The target's centre must lie past the edge of the start: from a button 100 wide, more than
    // 50 to the side. This also rules out the starting button itself, whose step is zero.
    if (ahead <= Dot(from.max - from.min, glm::abs(direction)) / 2)
        return std::nullopt;
    const Vec2 gap = glm::max(glm::max(to.min - from.max, from.min - to.max), 0.0f);
    // Going right, a button 200 ahead in the same row costs 200. One 100 ahead, but with a gap of
    // 40 below and its centre 80 lower, costs 100 + 160 + 8 = 268 and loses.
    return ahead + k_sidewaysCost * Dot(gap, across) + k_offCenterCost * Dot(glm::abs(step), across);
}

} // namespace

bool IsSelectable(const WidgetMap& widgets, const SceneObject* object)
{
    if (const Entry* entry = widgets.Find(object))
        return IsSelectable(widgets, *entry);
    // The map has no entry for this object, so only one outside any canvas can still qualify, and
    // without a test for being covered. A null object gives false.
    return object && !object->GetComponentInParent<Canvas>() && HasWillingButton(*object) && TakesInput(*object);
}

SceneObject* FirstSelectable(const WidgetMap& widgets)
{
    SceneObject* first = nullptr;
    for (const Entry& entry : widgets.entries()) {
        if (!IsSelectable(widgets, entry))
            continue;
        // The first preferred button in map order ends the search; the plain first one is only a
        // fallback.
        if (entry.object->GetComponent<Button>()->preferred)
            return entry.object;
        if (!first)
            first = entry.object;
    }
    return first;
}

SceneObject* NextSelectable(const WidgetMap& widgets, const SceneObject& from, Vec2 direction)
{
    // Worked out from the layout, not looked up, so the starting widget needs no entry in the map.
    const Region start = PlacementOf(from).bounds();
    SceneObject* best = nullptr;
    float lowest = 0;
    for (const Entry& entry : widgets.entries()) {
        const auto cost = CostOfMove(start, entry.placement.bounds(), direction);
        // The selectable test runs only for a candidate that would win. On equal costs the earlier
        // entry stays.
        if (cost && (!best || *cost < lowest) && IsSelectable(widgets, entry)) {
            best = entry.object;
            lowest = *cost;
        }
    }
    return best;
}

SceneObject* NearestSelectable(const WidgetMap& widgets, const SceneObject& from)
{
    const Region start = PlacementOf(from).bounds();
    SceneObject* best = nullptr;
    float lowest = 0;
    for (const Entry& entry : widgets.entries()) {
        const Region to = entry.placement.bounds();
        // The gap between the edges decides; between centres only breaks a tie.
        const Vec2 gap = glm::max(glm::max(to.min - start.max, start.min - to.max), 0.0f);
        const float cost = Length(gap) + k_offCenterCost * Length(to.center() - start.center());
        // The starting widget has to be excluded by name here, as its own cost of zero would beat
        // every neighbour.
        if (entry.object != &from && (!best || cost < lowest) && IsSelectable(widgets, entry)) {
            best = entry.object;
            lowest = cost;
        }
    }
    return best;
}

} // namespace engine
