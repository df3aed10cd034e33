#pragma once

#include "engine/ui/image.h"
#include "gameplay/core/vocabulary.h"

namespace Brimvolt {

/// Bit 1 lets the stick move sideways, bit 2 up and down.
enum class ControlMovementDirection { Horizontal = 1, Vertical = 2, Both = 3 };

/// The boat's on-screen joystick. Base and stick are sibling widgets, centred in this one, which takes the touches.
class SimpleJoystick : public Component {
public:
    static void Declare(Declaration<SimpleJoystick>& type);

    static inline Ref<SimpleJoystick> Instance;

    float MovementRange = 50; ///< Interface units of stick travel.
    bool HideOnRelease = false;
    /// The base follows a finger that goes beyond the range.
    bool MoveBase = true;
    /// A press brings base and stick to the finger.
    bool SnapsToFinger = true;
    ControlMovementDirection JoystickMoveAxis = ControlMovementDirection::Both;
    Ref<Image> JoystickBase;
    Ref<Image> Stick;

    /// Each from -1 to 1.
    float HorizontalValue = 0;
    float VerticalValue = 0;

    void Hide(bool isHidden);

private:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// Where a screen point lies in the space in which the stick and base are placed.
    Vec2 ToAnchored(Vec2 screenPoint) const;
    void UpdateValues();

    Vec2 _initialStickPosition;
    Vec2 _initialBasePosition;
    Vec2 _intermediateStickPosition;
    Ref<Transform> _baseTransform;
    Ref<Transform> _stickTransform;
    float _oneOverMovementRange = 0;
};

} // namespace Brimvolt
