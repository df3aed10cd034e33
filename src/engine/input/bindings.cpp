#include "engine/input/bindings.h"

#include <algorithm>

namespace engine {

Bindings::Bindings(Devices& devices, std::string_view actionName, const std::vector<std::string>& controls)
    : m_controls{&devices.action(actionName)}
{
    for (const std::string& name : controls)
        m_controls.push_back(&devices.control(name));
}

bool Bindings::held() const
{
    return std::ranges::any_of(m_controls, &Control::held);
}

bool Bindings::pressed() const
{
    return std::ranges::any_of(m_controls, &Control::pressed) && !HeldThroughout();
}

bool Bindings::released() const
{
    return std::ranges::any_of(m_controls, &Control::released) && !HeldThroughout();
}

Vec2 Bindings::value() const
{
    const Control* strongest = Strongest();
    return strongest ? strongest->value : Vec2();
}

std::string_view Bindings::activeDevice() const
{
    const Control* strongest = Strongest();
    return strongest ? strongest->device : std::string_view();
}

void Bindings::ConsumePress()
{
    for (Control* control : m_controls)
        control->pressed = false;
}

const Control* Bindings::Strongest() const
{
    const Control* strongest = nullptr;
    for (const Control* control : m_controls) {
        if (LengthSquared(control->value) > (strongest ? LengthSquared(strongest->value) : 0))
            strongest = control;
    }
    return strongest;
}

bool Bindings::HeldThroughout() const
{
    return std::ranges::any_of(m_controls, [](const Control* control) { return control->held() && !control->pressed; });
}

} // namespace engine
