#pragma once

#include "engine/input/devices.h"

namespace engine {

/// Several controls read as one.
class Bindings {
public:
    Bindings() = default;

    /// Besides `controls`, the result follows whatever a script feeds to the action `actionName`.
    Bindings(Devices& devices, std::string_view actionName, const std::vector<std::string>& controls);

    bool held() const;
    /// In this frame. Pressing or releasing a second control while another stays down is neither.
    bool pressed() const;
    bool released() const;

    /// Of the control that is pushed furthest.
    Vec2 value() const;
    /// That control's device; empty when all are at rest.
    std::string_view activeDevice() const;

    /// Hides this frame's press from everything else that reads the same controls, so that the key which closes a
    /// menu does not also make the hero jump.
    void ConsumePress();

private:
    const Control* Strongest() const;
    bool HeldThroughout() const;

    std::vector<Control*> m_controls;
};

} // namespace engine
