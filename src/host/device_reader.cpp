/*
 * Drains SDL's event queue and writes the input into the caller's devices. Each event that doesn't
 * end the polling is offered to the key, pointer and gamepad readers in turn, and each reader
 * passes over the types it doesn't handle. The lock that SetCursor stores also decides how the
 * pointer reader places the mouse. Mouse and finger positions are brought to shares of the window
 * first, then to pixels counted from the bottom-left corner.
 */
#include "host/device_reader.h"

#include "engine/input/control_names.h"

#include <SDL.h>

#include <utility>

namespace host {

using namespace engine;

namespace {

/// In the order of SDL_GameControllerButton.
constexpr std::string_view k_gamepadButtons[] = {
    "Gamepad/South",        "Gamepad/East",           "Gamepad/West",
    "Gamepad/North",        "Gamepad/Select",         "Gamepad/Guide",
    "Gamepad/Start",        "Gamepad/LeftStickPress", "Gamepad/RightStickPress",
    "Gamepad/LeftShoulder", "Gamepad/RightShoulder",  "Gamepad/Up",
    "Gamepad/Down",         "Gamepad/Left",           "Gamepad/Right"};

// An event tells of one axis, but a stick is set as a pair, so both of its axes are read from the
// controller's current state.
void ReadGamepadAxis(const SDL_ControllerAxisEvent& event, Devices& devices)
{
    SDL_GameController* gamepad = SDL_GameControllerFromInstanceID(event.which);
    const auto tilt = [&](SDL_GameControllerAxis axis) {
        // SDL's axes run from -32768 to 32767, so a stick pushed fully left gives slightly less
        // than -1.
        return static_cast<float>(SDL_GameControllerGetAxis(gamepad, axis)) / SDL_JOYSTICK_AXIS_MAX;
    };
    const auto stick = [&](SDL_GameControllerAxis x, SDL_GameControllerAxis y) {
        // SDL's y grows downwards, so it is negated to make up positive. The clamp also shortens
        // diagonals: (1, 1) becomes about (0.71, 0.71).
        return ClampLength(Vec2(tilt(x), -tilt(y)), 1);
    };
    switch (event.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
    case SDL_CONTROLLER_AXIS_LEFTY:
        return devices.SetValue("Gamepad/LeftStick", stick(SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY));
    case SDL_CONTROLLER_AXIS_RIGHTX:
    case SDL_CONTROLLER_AXIS_RIGHTY:
        return devices.SetValue("Gamepad/RightStick", stick(SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY));
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        return devices.SetValue("Gamepad/LeftTrigger", {tilt(SDL_CONTROLLER_AXIS_TRIGGERLEFT), 0});
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        return devices.SetValue("Gamepad/RightTrigger", {tilt(SDL_CONTROLLER_AXIS_TRIGGERRIGHT), 0});
    }
}

void ReadGamepad(const SDL_Event& event, Devices& devices)
{
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: // Also comes at the start, for those that are plugged in already.
        SDL_GameControllerOpen(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        // On removal, which is an instance id, whereas the added event above carries a device
        // index. The open controller is therefore looked up before it is closed.
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        devices.Release("Gamepad");
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // SDL can report buttons beyond the 15 named here, such as paddles. They are dropped, as
        // they would index past the table's end.
        if (event.cbutton.button < std::size(k_gamepadButtons))
            devices.SetButton(k_gamepadButtons[event.cbutton.button], event.cbutton.state == SDL_PRESSED);
        break;
    case SDL_CONTROLLERAXISMOTION:
        ReadGamepadAxis(event.caxis, devices);
        break;
    }
}

} // namespace

DeviceReader::DeviceReader(Window& window) : m_window(window)
{
    // Otherwise a finger would press a button twice, once as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The other direction: a mouse must not arrive as a finger as well.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Lets the click that brings the window into focus count as a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // With text input on, holding a key can bring up the system's accent picker or on-screen keyboard.
    SDL_StopTextInput();
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER); // If this fails, there are simply no gamepads.
}

bool DeviceReader::Poll(Devices& devices)
{
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Returns at once and leaves any later events in the queue.
        if (event.type == SDL_QUIT)
            return false;
        // Lets go of whatever is held, so that nothing stays pressed while the player is away from
        // the window.
        if (event.type == SDL_WINDOWEVENT &&
            (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED))
            devices.ReleaseAll();
        ReadKey(event, devices);
        ReadPointer(event, devices);
        ReadGamepad(event, devices);
    }
    return true;
}

void DeviceReader::SetCursor(bool visible, bool locked)
{
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    // The exchange stores the new lock and yields the old one, so SDL's mode is switched only on a
    // change. ReadPointer relies on the stored value.
    if (std::exchange(m_cursorLocked, locked) != locked)
        SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
}

void DeviceReader::ReadKey(const SDL_Event& event, Devices& devices)
{
    // Repeats are dropped, so a held key counts as one press.
    if ((event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) || event.key.repeat)
        return;
    // Keys go by their place, so that WASD is the same cluster on every layout.
    const SDL_Scancode key = event.key.keysym.scancode;
    // The press of F11 goes to the window and not to the devices. Its release takes the same path
    // as other keys.
    if (key == SDL_SCANCODE_F11 && event.type == SDL_KEYDOWN)
        m_window.ToggleFullScreen();
    else if (const auto name = FindKeyName(SDL_GetScancodeName(key)))
        devices.SetButton(*name, event.type == SDL_KEYDOWN);
}

void DeviceReader::ReadPointer(const SDL_Event& event, Devices& devices) const
{
    // SDL gives the mouse in points, while the window's size is in pixels. At 2 pixels per point
    // and a width of 1600, an x of 400 is a share of 0.5. A locked cursor reports the centre, but
    // its motion still passes through.
    const auto moveMouse = [&](int x, int y, Vec2 motion) {
        // A locked cursor must not wander, unseen, onto a button that the next shot would then click.
        const Vec2 share = m_cursorLocked ? Vec2(0.5f) : Vec2(x, y) * m_window.pixelsPerPoint() / Vec2(m_window.size());
        devices.MoveMouse(ToScreenPoint(share), motion);
    };
    const auto touch = [&](PointerInput::Phase phase) {
        devices.Touch(phase, event.tfinger.fingerId, ToScreenPoint({event.tfinger.x, event.tfinger.y}));
    };
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // The motion's y is negated to point up, like the positions from ToScreenPoint.
        return moveMouse(event.motion.x, event.motion.y, Vec2(event.motion.xrel, -event.motion.yrel));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // SDL numbers left, middle and right as 1, 2 and 3, and the devices take them as 0, 2 and
        // 1. Side buttons lie above 3 and are left out.
        if (const int button = event.button.button; button <= SDL_BUTTON_RIGHT) {
            // The position goes first, so the press counts where the pointer is now. The zero
            // motion keeps a click from adding movement.
            moveMouse(event.button.x, event.button.y, Vec2(0));
            devices.SetMouseButton(button == SDL_BUTTON_LEFT    ? 0
                                   : button == SDL_BUTTON_RIGHT ? 1
                                                                : 2,
                                   event.button.state == SDL_PRESSED);
        }
        return;
    case SDL_MOUSEWHEEL:
        return devices.TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
        return touch(PointerInput::Phase::Down);
    case SDL_FINGERMOTION:
        return touch(PointerInput::Phase::Move);
    case SDL_FINGERUP:
        return touch(PointerInput::Phase::Up);
    }
}

Vec2 DeviceReader::ToScreenPoint(Vec2 share) const
{
    // In a window of 800 by 600, the share (0.25, 0.25) becomes (200, 450).
    return Vec2(share.x, 1 - share.y) * Vec2(m_window.size());
}

} // namespace host
