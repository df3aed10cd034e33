#pragma once

#include "engine/math/shapes.h"

#include <span>

namespace engine {

/// A round tube through `points`: a loop when `closed`, else capped at both ends. Fewer than two points give nothing.
TriangleMesh TubeTriangles(std::span<const Vec3> points, bool closed, float radius, int sides);

} // namespace engine
