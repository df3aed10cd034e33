#pragma once

#include "engine/math/vector.h"

namespace engine {

/// What a pointer hook is told about the mouse, a finger, or an action that stands in for one.
struct PointerEvent {
    /// In pixels from the bottom-left corner of the screen.
    Vec2 position;
    /// Of a drag: how far the pointer has moved since the press or the previous drag.
    Vec2 motion;
};

} // namespace engine
