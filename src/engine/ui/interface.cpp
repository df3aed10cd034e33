#include "engine/ui/interface.h"

#include "engine/scene/hooks.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/navigation.h"

#include <limits>
#include <utility>

namespace engine {

Interface::Interface()
    : m_move(k_moveAction, {{"Arrows"}, {"WASD"}, {"Gamepad/DPad"}, {"Gamepad/LeftStick"}}),
      m_submit(k_submitAction, {{"Enter"}, {"Space"}, {"Gamepad/South"}})
{
    World::Current().OnStage(Stage::Pointer, [this] {
        pointers.Update(Service<Devices>());
        KeepSelectionUsable();
        Navigate();
        Submit();
    });
    World::Current().OnStage(Stage::Simulation, [this] { pointers.OnPhysicsStep(); });
    World::Current().OnStage(Stage::Interpolation, [this] { pointers.EndDueReleases(); });
}

Vec2 Interface::move() const
{
    const Vec2 push = m_move.value();
    if (Length(push) < k_pressPoint)
        return {};
    return std::abs(push.x) >= std::abs(push.y) ? Vec2(Sign(push.x), 0) : Vec2(0, Sign(push.y));
}

// A selected button that stops taking presses, as a shop's does when it refuses a purchase, hands the selection to
// its nearest neighbour, so that keys and the gamepad keep a place to start from that the player can see.
void Interface::KeepSelectionUsable()
{
    const Ref<Button> button = m_selected ? m_selected->GetComponent<Button>() : Ref<Button>();
    const bool usable = button && button->interactable;
    if (button && !usable && m_selected == m_selectedUsable && m_selected->activeInHierarchy()) {
        widgets.Refresh();
        if (SceneObject* nearest = NearestSelectable(widgets, *m_selected))
            m_selected = nearest;
    }
    m_selectedUsable = usable ? m_selected : Ref<SceneObject>();
}

void Interface::Navigate()
{
    const Vec2 direction = move();
    const bool isNew = std::exchange(m_heldDirection, direction) != direction || m_move.pressed();
    const double now = Service<Clock>().unscaledTime;
    if (direction == Vec2() || (!isNew && now < m_nextStepTime))
        return;

    widgets.Refresh();
    SceneObject* next =
        IsSelectable(widgets, m_selected) ? NextSelectable(widgets, *m_selected, direction) : FirstSelectable(widgets);
    if (next)
        m_selected = next;
    // A direction that was held in play must not go on to run through the pause menu.
    m_nextStepTime =
        !next ? std::numeric_limits<double>::infinity() : now + (isNew ? k_moveRepeatDelay : k_moveRepeatInterval);
}

void Interface::Submit()
{
    if (!m_submit.pressed())
        return;
    widgets.Refresh();
    if (!IsSelectable(widgets, m_selected)) {
        if (SceneObject* first = FirstSelectable(widgets))
            m_selected = first;
        return;
    }
    m_submit.ConsumePress();
    Button& button = *m_selected->GetComponent<Button>();
    Guarded(button, "Click", [&] { button.Click(); });
}

} // namespace engine
