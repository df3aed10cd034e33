#pragma once

#include "engine/input/control.h"
#include "engine/input/control_names.h"

#include <vector>

namespace engine {

/// Several controls read as one.
class Bindings {
public:
    Bindings() = default;

    /// Besides `controls`, the result follows whatever a script feeds to the action `actionName`.
    Bindings(std::string_view actionName, const std::vector<ControlName>& controls);

    /// A tap between two frames is held for the frame that sees it.
    bool held() const;
    /// In this frame. Pressing or releasing a second control while another stays down is neither.
    bool pressed() const;
    bool released() const;

    /// Of the control that is pushed furthest.
    Vec2 value(std::string_view ignoredDevice = {}) const;
    /// That control's device; empty when all are at rest.
    std::string_view activeDevice() const;

    /// Hides this frame's press from everything else that reads the same controls, so that the key which closes a
    /// menu does not also make the hero jump.
    void ConsumePress();

private:
    const Control* Strongest(std::string_view ignoredDevice = {}) const;
    bool HeldThroughout() const;

    std::vector<Control*> m_controls;
};

} // namespace engine
