/*
 * Writes the state of buttons and sticks on the screen into Devices, under their controls' names.
 * A press sets a button, while a stick stays at rest until the first drag.
 */
#include "engine/ui/touch_controls.h"

#include "engine/content/declaration.h"
#include "engine/input/devices.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_event.h"

namespace engine {

void TouchButton::Declare(Declaration<TouchButton>& type)
{
    type.Setting("control", &TouchButton::control).Required();
}
REGISTER_TYPE(TouchButton);

void TouchButton::OnDisable()
{
    // OnPointerUp comes here too, so a button disabled while held does not stay down.
    Service<Devices>().SetButton(control.name, false);
}

void TouchButton::OnPointerDown(const PointerEvent&)
{
    Service<Devices>().SetButton(control.name, true);
}

void TouchStick::Declare(Declaration<TouchStick>& type)
{
    type.Setting("control", &TouchStick::control).Required();
    type.Setting("range", &TouchStick::range).Range(0);
    type.Setting("knob", &TouchStick::knob);
}
REGISTER_TYPE(TouchStick);

void TouchStick::OnPointerDown(const PointerEvent& event)
{
    m_start = event.position;
}

void TouchStick::OnPointerDrag(const PointerEvent& event)
{
    // Undoing both points measures the drag along the widget's own axes, in its own units: 30
    // units at a range of 60 are half a tilt. The floor of 1 prevents division by a range of zero.
    const FlatPose pose = PlacementOf(object()).pose;
    Tilt(ClampLength((pose.Undo(event.position) - pose.Undo(m_start)) / std::max(range, 1.0f), 1));
}

void TouchStick::Tilt(Vec2 tilt)
{
    Service<Devices>().SetValue(control.name, tilt);
    if (knob)
        knob->localPosition({tilt * range, 0});
}

} // namespace engine
