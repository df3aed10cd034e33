#pragma once

#include "engine/input/devices.h"
#include "host/window.h"

union SDL_Event;

namespace host {

/// Passes on what the keyboard, the mouse, gamepads and fingers do in a window.
class DeviceReader {
public:
    explicit DeviceReader(Window& window);

    /// Handles everything since the last call. Returns false once the player has closed the window.
    [[nodiscard]] bool Poll(engine::Devices& devices);

    void SetCursor(bool visible, bool locked);

private:
    void ReadKey(const SDL_Event& event, engine::Devices& devices);
    void ReadPointer(const SDL_Event& event, engine::Devices& devices) const;

    /// From shares of the window, counted from its top-left corner.
    engine::Vec2 ToScreenPoint(engine::Vec2 share) const;

    Window& m_window;
    bool m_cursorLocked = false;
};

} // namespace host
