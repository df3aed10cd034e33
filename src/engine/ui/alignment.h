#pragma once

#include "engine/math/vector.h"

namespace engine {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// From the centre of a unit square to that corner or edge.
inline Vec2 OffsetOf(Alignment alignment)
{
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3 - 1, 1 - index / 3) / 2.0f;
}

} // namespace engine
