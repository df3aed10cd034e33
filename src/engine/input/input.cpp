/*
 * Answers direct questions about keys, buttons and axes by looking up the control in Devices at
 * each call. Only the axes keep something of their own: the Axes service adds a scripted value to
 * the keys and the stick.
 */
#include "engine/input/input.h"

#include "engine/input/devices.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr std::string_view k_horizontal = "Horizontal";
constexpr std::string_view k_vertical = "Vertical";

// Binds its references once, relying on Devices to keep its controls in place.
struct Axes {
    const Control& wasd = Service<Devices>().control("WASD");
    const Control& arrows = Service<Devices>().control("Arrows");
    const Control& stick = Service<Devices>().control("Gamepad/LeftStick");
    Vec2 scripted;

    /// Unlike a direction, each axis is at full when two keys are held.
    Vec2 value() const
    {
        // The sign undoes the pads' normalizing: W and D give (0.71, 0.71), which becomes (1, 1).
        // The sum is clamped last, so SetAxis may store any value.
        return glm::clamp(glm::sign(wasd.value + arrows.value) + stick.value + scripted, -1.0f, 1.0f);
    }
};

int IndexOf(std::string_view axis)
{
    // Any other name lands on the vertical axis, so callers check IsAxis first.
    return axis == k_horizontal ? 0 : 1;
}

} // namespace

bool Input::KeyHeld(std::string_view key)
{
    return Service<Devices>().control(key).down();
}

bool Input::KeyReleased(std::string_view key)
{
    return Service<Devices>().control(key).released;
}

bool Input::MouseButtonHeld(int button)
{
    return Service<Devices>().mouseButton(button).down();
}

bool Input::MouseButtonReleased(int button)
{
    return Service<Devices>().mouseButton(button).released;
}

Vec2 Input::mousePosition()
{
    return Service<Devices>().pointerPosition();
}

float Input::Axis(std::string_view name)
{
    return IsAxis(name) ? Service<Axes>().value()[IndexOf(name)] : 0;
}

bool Input::IsAxis(std::string_view name)
{
    return name == k_horizontal || name == k_vertical;
}

void Input::SetAxis(std::string_view name, float value)
{
    if (IsAxis(name))
        Service<Axes>().scripted[IndexOf(name)] = value;
}

} // namespace engine
