#pragma once

#include "engine/graphics/renderer.h"

namespace engine {

/// Shows one of the built-in shapes. Levels and models are trees of these.
class ShapeRenderer : public Renderer {
public:
    static void Declare(Declaration<ShapeRenderer>& type);

    Shape shape = Shape::Box;
    Vec3 size = k_one;
    Vec3 center = k_zero;
    int sides = 0;
    float taper = 1;
    float bevel = 0.07f; ///< The width of the rounded edges of a box or a cylinder.

    Geometry geometry() const override { return SizedShape{{shape, sides, taper}, center, size, bevel}; }
};

} // namespace engine
