/*
 * Lets gmock assertions compare vectors by distance and print them readably.
 */
#pragma once

#include "engine/math/vector.h"

#include <gmock/gmock.h>

namespace glm {

// Lives in glm because GoogleTest finds PrintTo by the argument's namespace.
template <length_t N>
void PrintTo(const vec<N, float>& v, std::ostream* out)
{
    for (length_t i = 0; i < N; ++i)
        *out << (i == 0 ? "(" : ", ") << v[i];
    *out << ")";
}

} // namespace glm

// A distance equal to the tolerance still matches.
MATCHER_P2(IsWithin, expected, tolerance, "")
{
    return engine::Distance(arg, expected) <= tolerance;
}

inline auto IsNear(engine::Vec3 expected, float tolerance = 1e-4f)
{
    return IsWithin(expected, tolerance);
}
