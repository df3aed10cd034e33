#pragma once

#include "gameplay/core/vocabulary.h"

/// Turns the hero's camera as a finger or the mouse drags across its widget.
class TouchCameraLook : public Component {
public:
    static void Declare(Declaration<TouchCameraLook>& type);

    Ref<Transform> cameraTransform; ///< The camera's follow target, taken at the first frame.
    float rotationSpeed = 0.2f;     ///< Degrees for each pixel.
    bool invertY = true;            ///< Dragging up looks up.
    float smoothSpeed = 10;         ///< The share of the remaining turn made in a second.

private:
    void OnFirstFrame() override;
    void OnAfterFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { isDragging = false; }

    Vec2 lastTouchPosition;
    bool isDragging = false;
    float yaw = 0;
    float pitch = 0;
    Quat targetRotation = k_noRotation;
};
