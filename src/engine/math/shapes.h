#pragma once

#include "engine/math/vector.h"

#include <compare>
#include <cstdint>
#include <vector>

namespace engine {

/// The built-in shapes. Each fills the box of its size, centred on the origin. Round ones turn about y, a cone points
/// up, a torus lies flat with a tube as thick as its height, and a ramp rises towards +z.
enum class Shape { Box, Sphere, Capsule, Cylinder, Cone, Torus, Ramp };

/// Everything about a shape except its size.
struct ShapeForm {
    Shape shape = Shape::Box;
    int sides = 0;   ///< Flat faces round the y axis of a round shape; below 3 it is smooth.
    float taper = 1; ///< A cylinder's top width over its bottom width. The wider end fills the size.

    auto operator<=>(const ShapeForm&) const = default;
};

/// Three indices make a triangle a, b, c, whose outside is where cross(b - a, c - a) points.
struct TriangleMesh {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<std::uint32_t> indices;
};

/// The closed, sharp-edged surface of a shape.
TriangleMesh ShapeTriangles(const ShapeForm& form, Vec3 size);

/// One mesh for a form at every size. Bevels, a capsule's caps and a torus's tube must not stretch with the rest, so a
/// vertex lies at `(anchor + offset * ShapeInset(...)) * size`.
struct UnitShape {
    struct Vertex {
        Vec3 anchor;
        Vec3 offset;
        Vec3 normal;
    };
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    bool normalsFollowInset = false; ///< The surface is the offsets' sphere, so the inset stretches the normals too.
};

enum class ShapeDetail { Fine, Coarse }; ///< Coarse has fewer segments and no bevels: for far away and for shadows.

UnitShape MakeUnitShape(const ShapeForm& form, ShapeDetail detail);

/// The width of the parts that don't stretch, as a share of the size along each axis. No component is zero.
Vec3 ShapeInset(Shape shape, Vec3 size, float bevel);

} // namespace engine
