#pragma once

#include "engine/math/vector.h"

#include <string_view>

namespace engine {

/// Keys, mouse buttons and axes read directly, for code that has no action set. Released means: in this
/// frame; a tap between two frames is held for the frame that sees it. Keys go by the names in control_names.h;
/// mouse button 0 is the left and 1 the right.
struct Input {
    static bool KeyHeld(std::string_view key);
    static bool KeyReleased(std::string_view key);

    static bool MouseButtonHeld(int button);
    static bool MouseButtonReleased(int button);

    /// Of the mouse, or of a finger if that touched the screen since: pixels from the bottom-left corner.
    static Vec2 mousePosition();

    /// "Horizontal" or "Vertical", from -1 to 1: WASD, the arrow keys or the left stick. Any other name reads 0.
    static float Axis(std::string_view name);
    static bool IsAxis(std::string_view name);
    /// For replays: pushes an axis until it is set again.
    static void SetAxis(std::string_view name, float value);
};

} // namespace engine
