#pragma once

#include "engine/input/control_names.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

// Widgets that feed input actions. An action set binds to one by its `control`, such as "Screen/Jump".
namespace engine {

class TouchButton : public Component {
public:
    static void Declare(Declaration<TouchButton>& type);

    ControlName control;

private:
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { OnDisable(); }
};

/// Tilts by how far the finger is from where it came down, so a thumb need not find the exact centre.
class TouchStick : public Component {
public:
    static void Declare(Declaration<TouchStick>& type);

    ControlName control;
    /// Interface units of travel for a full tilt.
    float range = 60;
    /// A widget that shows the tilt.
    Ref<Transform> knob;

private:
    void OnDisable() override { Tilt({}); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { Tilt({}); }

    void Tilt(Vec2 tilt);

    Vec2 m_start;
};

} // namespace engine
