#pragma once

#include "engine/math/vector.h"

#include <string_view>

namespace engine {

/// A stick tilted less than this is taken to be at rest.
inline constexpr float k_deadZone = 0.125f;

/// A trigger or stick pushed this far counts as a held button.
inline constexpr float k_pressPoint = 0.5f;

/// One key, button, trigger or stick. A button's value is (1, 0) while it is down.
struct Control {
    /// "Keyboard", "Mouse", "Gamepad", "Screen" or "Script".
    std::string_view device;
    Vec2 value;

    /// What has happened since the last frame ended. A tap between two frames sets both.
    bool pressed = false;
    bool released = false;
    Vec2 valueAtPress;

    /// The value, or for a tap that is already over, what it was.
    Vec2 reading() const { return pressed && !held() ? valueAtPress : value; }
    bool held() const { return LengthSquared(value) >= k_pressPoint * k_pressPoint; }
    /// Held, or tapped since the last frame: a tap counts as held for the frame that sees it.
    bool down() const { return held() || pressed; }
};

} // namespace engine
