#pragma once

#include "engine/math/vector.h"

namespace engine {

/// The surface drawn on: `Service<Screen>()`. The host keeps the size true and obeys the cursor flags.
struct Screen {
    Vec2 size{1280, 720}; ///< Pixels. Screen points count from the bottom-left corner.
    bool cursorVisible = true;
    bool cursorLocked = false;
};

} // namespace engine
