/*
 * Merges several controls into one, so that they act like a single button or stick. The
 * constructor gathers pointers to controls owned by Devices, and the other methods read their
 * state afresh on each call.
 */
#include "engine/input/bindings.h"

#include "engine/input/devices.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace engine {

Bindings::Bindings(std::string_view actionName, const std::vector<ControlName>& controls)
{
    Devices& devices = Service<Devices>();
    if (!actionName.empty())
        m_controls.push_back(&devices.action(actionName));
    for (const ControlName& control : controls)
        m_controls.push_back(&devices.control(control.name));
}

bool Bindings::held() const
{
    return std::ranges::any_of(m_controls, &Control::down);
}

bool Bindings::pressed() const
{
    // Pressing a second control while the first stays down is not a new press; likewise, letting
    // go of one of two is not a release.
    return std::ranges::any_of(m_controls, &Control::pressed) && !HeldThroughout();
}

bool Bindings::released() const
{
    return std::ranges::any_of(m_controls, &Control::released) && !HeldThroughout();
}

Vec2 Bindings::value(std::string_view ignoredDevice) const
{
    const Control* strongest = Strongest(ignoredDevice);
    return strongest ? strongest->reading() : Vec2();
}

std::string_view Bindings::activeDevice() const
{
    const Control* strongest = Strongest();
    return strongest ? strongest->device : std::string_view();
}

void Bindings::ConsumePress()
{
    // Clears the flag on the control itself, so other readers of that control lose the press as
    // well.
    for (Control* control : m_controls)
        control->pressed = false;
}

const Control* Bindings::Strongest(std::string_view ignoredDevice) const
{
    const Control* strongest = nullptr;
    for (const Control* control : m_controls) {
        // Starting from 0 with a strict comparison, controls at rest never win, and a tie goes to
        // the earlier one.
        const float toBeat = strongest ? LengthSquared(strongest->reading()) : 0;
        if (control->device != ignoredDevice && LengthSquared(control->reading()) > toBeat)
            strongest = control;
    }
    return strongest;
}

bool Bindings::HeldThroughout() const
{
    // A control that went down in this frame does not count, or it would cancel its own press.
    return std::ranges::any_of(m_controls, [](const Control* control) { return control->held() && !control->pressed; });
}

} // namespace engine
