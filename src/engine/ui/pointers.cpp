/*
 * Keeps a list of grips, each tying a pointer's id to the widget it pressed, and calls the
 * widgets' hooks from it. An input first moves its pointer's grip, then starts or ends one;
 * hovering follows once the inputs are done. A release that comes in the press's own frame, before
 * a physics step, is only marked due, and EndDueReleases or the pointer's next press finishes it.
 * Hooks can change the list while they run, so grips are copied or looked up again around them.
 */
#include "engine/ui/pointers.h"

#include "engine/scene/hooks.h"
#include "engine/ui/pointer_event.h"

#include <ranges>

namespace engine {
namespace {

using Phase = PointerInput::Phase;

/// Interface units that a finger may slip on a button in a scroll view and still click it.
constexpr float k_clickSlack = 12;

SceneObject* ParentOf(const SceneObject& object)
{
    const Ref<Transform> parent = object.transform().parent();
    return parent ? &parent->object() : nullptr;
}

/// Tells the widget, or else the nearest one above it that has the hook, and returns which that was.
SceneObject* Bubble(SceneObject* widget, bool (*hook)(SceneObject&, const PointerEvent&), const PointerEvent& event)
{
    while (widget && !hook(*widget, event))
        widget = ParentOf(*widget);
    return widget;
}

} // namespace

void Pointers::Update(const Devices& devices)
{
    for (const PointerInput& input : devices.pointerInputs())
        Handle(input);
    // Widgets also come and go under a mouse that rests.
    if (m_mouseSeen)
        Hover(devices.mousePosition());
}

void Pointers::Handle(const PointerInput& input)
{
    m_mouseSeen |= input.id == k_mousePointer;
    // The move comes first, so a press or release is judged at the new position and the way there
    // counts as a drag.
    Drag(input.id, input.position);

    if (input.phase == Phase::Down)
        EndIfDue(input.id);
    // Looked up after a due grip has gone. While one button holds a grip, a second button's press
    // finds it and does nothing, and neither does that button's release.
    const Grip* grip = Find(input.id);
    if (input.phase == Phase::Down && !grip)
        PressAt(input);
    else if (input.phase == Phase::Up && grip && grip->button == input.button)
        Release(input.id, input.button == 0 && !grip->scrolled && IsStillOver(*grip));
    else if (input.phase == Phase::Cancel)
        Release(input.id, false);
}

void Pointers::PressAt(const PointerInput& input)
{
    // Update hovers only after the inputs, so without this a widget could hear of the press before
    // the enter.
    if (input.id == k_mousePointer)
        Hover(input.position);
    m_widgets.Refresh();
    for (const WidgetMap::Entry& entry : m_widgets.entries() | std::views::reverse) {
        if (!entry.IsUnder(input.position))
            continue;
        // A solid widget ends the search even if nobody takes the press; one that is not solid and
        // declines lets it through to what lies behind.
        if (entry.solid()) {
            SceneObject* taker = entry.object;
            while (taker && !Offer(input, *taker))
                taker = ParentOf(*taker);
            // Nobody wants the press itself, but somebody may want the click.
            if (!taker)
                m_grips.push_back({input.id, input.button, entry.object, input.position, input.position});
            return;
        }
        if (Offer(input, *entry.object))
            return;
    }
}

/// True when the press goes no further.
bool Pointers::Offer(const PointerInput& input, SceneObject& widget)
{
    // A held widget swallows the press, with no second PointerDown and no new grip.
    if (IsHeld(widget))
        return true;
    if (!Hooks::PointerDown(widget, {input.position}))
        return false;
    m_grips.push_back({input.id, input.button, widget, input.position, input.position});
    return true;
}

bool Pointers::Press(std::int64_t id, SceneObject& widget, Vec2 position)
{
    EndIfDue(id);
    if (IsHeld(widget))
        return false;
    // Stored whether or not the widget has the hook, so that a later release can still click it,
    // and before the hook runs, so that a Release from inside it finds the grip.
    m_grips.push_back({id, 0, widget, position, position});
    Hooks::PointerDown(widget, {position});
    return true;
}

void Pointers::Drag(std::int64_t id, Vec2 position)
{
    Grip* grip = Find(id);
    if (!grip || grip->releaseDue || grip->position == position)
        return;
    // The exchange stores the new position while it reads the old: from (10, 5) to (14, 5) the
    // motion is (4, 0).
    const PointerEvent event{position, position - std::exchange(grip->position, position)};
    // Measured from the press, not from the last drag. At a screen scale of 2, the 12 units are 24
    // pixels.
    const bool far = Distance(grip->start, position) > k_clickSlack * Canvas::ScreenPlacement().pose.scale();
    const SceneObject* dragged = Bubble(grip->widget, Hooks::PointerDrag, event);

    // The hook may have ended this grip or another.
    if ((grip = Find(id)) && far && dragged && dragged != grip->widget)
        grip->scrolled = true;
}

void Pointers::Release(std::int64_t id, bool click)
{
    Grip* found = Find(id);
    if (!found || found->releaseDue)
        return;
    found->clicks = click;
    // No step has seen this grip yet, so it stays in the list and goes on holding its widget.
    if (found->pressedInFrame == Time::frame() && !found->stepped)
        found->releaseDue = true;
    else
        End(Grip(*found));
}

void Pointers::OnPhysicsStep()
{
    for (Grip& grip : m_grips)
        grip.stepped = true;
}

void Pointers::EndDueReleases()
{
    // Nothing steps while the game is paused.
    const bool paused = Time::timeScale() <= 0;
    // Gathered first, because End removes from the list that the loop walks.
    std::vector<Grip> due;
    for (const Grip& grip : m_grips) {
        if (grip.releaseDue && (grip.stepped || paused))
            due.push_back(grip);
    }
    for (const Grip& grip : due)
        End(grip);
}

void Pointers::EndIfDue(std::int64_t id)
{
    if (const Grip* grip = Find(id); grip && grip->releaseDue)
        End(Grip(*grip));
}

void Pointers::End(const Grip& grip)
{
    // Removed before the hooks run, so they find the widget free to be pressed again. The argument
    // must be a copy, as this would destroy a grip still in the list.
    std::erase_if(m_grips, [&](const Grip& each) { return each.id == grip.id; });
    if (grip.widget)
        Hooks::PointerUp(*grip.widget, {grip.position});
    if (grip.clicks)
        Bubble(grip.widget, Hooks::PointerClick, {grip.position});
}

bool Pointers::IsStillOver(const Grip& grip)
{
    m_widgets.Refresh();
    const WidgetMap::Entry* entry = m_widgets.Find(grip.widget);
    // Both pointers lead into the same list, so comparing them compares drawing order. A solid
    // widget at or in front of the held one must be that widget or lie below it in the tree.
    // Otherwise the held widget's own area decides, which lets one that is not solid click too.
    const WidgetMap::Entry* front = m_widgets.Find(m_widgets.FrontAt(grip.position));
    if (entry && front && front >= entry)
        return front->object->transform().IsWithin(entry->object->transform());
    return entry && entry->IsUnder(grip.position);
}

void Pointers::Hover(Vec2 position)
{
    m_widgets.Refresh();
    SceneObject* front = m_widgets.FrontAt(position);

    // Leaves come before enters. Moving from a button onto its own label gives the button no
    // leave, since the label lies within it. A reference that has become empty is dropped without
    // a hook.
    std::erase_if(m_hovered, [&](const Ref<SceneObject>& widget) {
        const bool stays = widget && front && front->transform().IsWithin(widget->transform());
        if (widget && !stays)
            Hooks::PointerLeave(*widget, {position});
        return !stays;
    });
    for (SceneObject* widget = front; widget; widget = ParentOf(*widget)) {
        if (std::ranges::find(m_hovered, widget, &Ref<SceneObject>::get) == m_hovered.end()) {
            m_hovered.emplace_back(widget);
            Hooks::PointerEnter(*widget, {position});
        }
    }
}

Pointers::Grip* Pointers::Find(std::int64_t id)
{
    // The pointer holds only until the list next changes.
    const auto found = std::ranges::find(m_grips, id, &Grip::id);
    return found != m_grips.end() ? &*found : nullptr;
}

bool Pointers::IsHeld(const SceneObject& widget) const
{
    return std::ranges::any_of(m_grips, [&](const Grip& grip) { return grip.widget == &widget; });
}

} // namespace engine
