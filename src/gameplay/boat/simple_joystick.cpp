/*
 * Turns touches on one widget into a stick offset and a pair of axis values from -1 to 1. OnCreate
 * records where base and stick rest, a press may bring both to the finger, a drag places the stick
 * and limits its travel, and a release puts everything back. `_intermediateStickPosition` ties
 * these together: it is the origin that tilt is measured from, so it has to move whenever the base
 * does.
 */
#include "gameplay/boat/simple_joystick.h"

#include "engine/content/declaration.h"
#include "engine/math/scalar.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_event.h"

namespace Brimvolt {
namespace {

Vec2 AnchoredPosition(const Transform& widget)
{
    return Vec2(widget.localPosition());
}

void Anchor(Transform& widget, Vec2 position)
{
    // Keeps the widget's own z, since an anchored position carries only x and y.
    widget.localPosition({position, widget.localPosition().z});
}

} // namespace

void SimpleJoystick::Declare(Declaration<SimpleJoystick>& type)
{
    type.Setting("MovementRange", &SimpleJoystick::MovementRange).Range(1).Tooltip("Interface units.");
    type.Setting("HideOnRelease", &SimpleJoystick::HideOnRelease);
    type.Setting("MoveBase", &SimpleJoystick::MoveBase);
    type.Setting("SnapsToFinger", &SimpleJoystick::SnapsToFinger);
    type.Setting("JoystickMoveAxis", &SimpleJoystick::JoystickMoveAxis);
    type.Setting("JoystickBase", &SimpleJoystick::JoystickBase).Required();
    type.Setting("Stick", &SimpleJoystick::Stick).Required();
    type.Property("HorizontalValue", &SimpleJoystick::HorizontalValue);
    type.Property("VerticalValue", &SimpleJoystick::VerticalValue);
    type.Call("Hide", &SimpleJoystick::Hide);
}
REGISTER_TYPE(SimpleJoystick);

void SimpleJoystick::OnCreate()
{
    Instance = this;
    _stickTransform = Stick->transform();
    _baseTransform = JoystickBase->transform();
    _initialStickPosition = AnchoredPosition(*_stickTransform);
    _initialBasePosition = AnchoredPosition(*_baseTransform);
    _intermediateStickPosition = _initialStickPosition;
    // Taken once, so MovementRange has to be set before this runs for the scale in UpdateValues to
    // match the limit in OnPointerDrag.
    _oneOverMovementRange = 1 / MovementRange;
    if (HideOnRelease)
        Hide(true);
}

void SimpleJoystick::Hide(bool isHidden)
{
    // Only the two images' objects are switched, not this one, which has to stay active to take
    // the next press.
    JoystickBase->object().active(!isHidden);
    Stick->object().active(!isHidden);
}

Vec2 SimpleJoystick::ToAnchored(Vec2 screenPoint) const
{
    return PlacementOf(object()).pose.Undo(screenPoint);
}

void SimpleJoystick::OnPointerDown(const PointerEvent& event)
{
    if (HideOnRelease)
        Hide(false);
    // A joystick that stays put treats the press as a drag, so the stick tilts at once. A snapping
    // one starts with stick and origin on the same spot, which is no tilt.
    if (!SnapsToFinger)
        return OnPointerDrag(event);

    const Vec2 finger = ToAnchored(event.position);
    Anchor(*_baseTransform, finger);
    Anchor(*_stickTransform, finger);
    _intermediateStickPosition = finger;
}

void SimpleJoystick::OnPointerDrag(const PointerEvent& event)
{
    Vec2 stick = ToAnchored(event.position);
    const int axes = static_cast<int>(JoystickMoveAxis);
    // A locked axis takes the origin's coordinate, so it adds nothing to the distance below and
    // its value comes out as 0.
    if (!(axes & static_cast<int>(ControlMovementDirection::Horizontal)))
        stick.x = _intermediateStickPosition.x;
    if (!(axes & static_cast<int>(ControlMovementDirection::Vertical)))
        stick.y = _intermediateStickPosition.y;
    Anchor(*_stickTransform, stick);

    const Vec2 away = stick - _intermediateStickPosition;
    const float distance = Length(away);
    if (distance > MovementRange) {
        // With a range of 50 and the finger 80 to the right, this is 30 to the right. A following
        // base and the origin both move by 30, which leaves the stick under the finger at a tilt
        // of 50 / 50 = 1. Otherwise the stick is pulled back to 50 from the origin.
        const Vec2 beyond = away / distance * (distance - MovementRange);
        if (MoveBase && SnapsToFinger) {
            Anchor(*_baseTransform, AnchoredPosition(*_baseTransform) + beyond);
            _intermediateStickPosition += beyond;
        } else {
            Anchor(*_stickTransform, _intermediateStickPosition + away / distance * MovementRange);
        }
    }
    UpdateValues();
}

void SimpleJoystick::OnPointerUp(const PointerEvent&)
{
    Anchor(*_baseTransform, _initialBasePosition);
    Anchor(*_stickTransform, _initialStickPosition);
    HorizontalValue = VerticalValue = 0;
    _intermediateStickPosition = _initialStickPosition;
    if (HideOnRelease)
        Hide(true);
}

void SimpleJoystick::UpdateValues()
{
    // Has to run after the stick and origin are final. The limit is on the length, so a full
    // diagonal push gives about 0.71 on each axis, not 1.
    const Vec2 tilt = (AnchoredPosition(*_stickTransform) - _intermediateStickPosition) * _oneOverMovementRange;
    HorizontalValue = Clamp(tilt.x, -1.0f, 1.0f);
    VerticalValue = Clamp(tilt.y, -1.0f, 1.0f);
}

} // namespace Brimvolt
