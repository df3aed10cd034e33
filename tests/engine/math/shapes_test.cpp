/*
 * Builds meshes for shapes and tubes and checks them by their volume. A hole or a triangle facing
 * inwards changes the sum, so one number tests closure, orientation and size together. The
 * expected volumes come from the usual formulas, with tolerances for curves made of flat faces.
 */
#include "engine/math/shapes.h"
#include "engine/math/tube.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// Comes out right only for a closed surface whose triangles all face outwards.
float Volume(const TriangleMesh& mesh)
{
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.positions[mesh.indices[i + n]]; };
        const Vec3 area = Cross(corner(1) - corner(0), corner(2) - corner(0));
        // Adds the signed volume of the tetrahedron between the triangle and a fixed point. The
        // offset keeps that point away from the shape's own planes: without it, a missing face
        // that passes through the origin would add nothing and go unnoticed. On a closed surface
        // the offset cancels out.
        volume += Dot(corner(0) + Vec3(7, 5, 3), area) / 6;
        // The stored normal must point to the same side as the winding. The small allowance covers
        // rounding.
        EXPECT_GE(Dot(area, mesh.normals[mesh.indices[i]]), -1e-6f);
    }
    return volume;
}

TEST(Shapes, AreClosedFaceOutwardsAndFillTheirSize)
{
    // The sizes are full extents, so a sphere of 2 by 4 by 6 has radii 1, 2 and 3. The cylinder
    // with the extra 2 narrows from radius 2 to 1: pi * 3 / 3 * (4 + 2 + 1) = 7 pi. The four-sided
    // cone fills its 2 by 2 base: 4 * 3 / 3 = 4.
    const struct {
        ShapeForm form;
        Vec3 size;
        float volume;
    } cases[] = {
        {{Shape::Box}, {2, 3, 4}, 24},
        {{Shape::Ramp}, {2, 3, 4}, 12},
        {{Shape::Sphere}, {2, 4, 6}, 8 * k_pi},
        {{Shape::Capsule}, {2, 5, 2}, 3 * k_pi + 4 * k_pi / 3},
        {{Shape::Cylinder}, {2, 3, 2}, 3 * k_pi},
        {{Shape::Cylinder, 0, 2}, {4, 3, 4}, 7 * k_pi},
        {{Shape::Cone}, {2, 3, 2}, k_pi},
        {{Shape::Cone, 4}, {2, 3, 2}, 4},
        {{Shape::Torus}, {10, 2, 10}, 8 * k_pi * 2.828f}, // The tube is an octagon.
    };
    for (const auto& [form, size, expectedVolume] : cases) {
        SCOPED_TRACE(static_cast<int>(form.shape));
        const TriangleMesh mesh = ShapeTriangles(form, size);
        EXPECT_NEAR(Volume(mesh), expectedVolume, 0.04f * expectedVolume);
        Vec3 reach(0);
        for (const Vec3& position : mesh.positions)
            reach = glm::max(reach, glm::abs(position));
        // The furthest point along each axis lies at half the size, which places the shape's
        // origin in its middle.
        EXPECT_LT(Distance(2.0f * reach, size), 1e-4f);
    }
}

TEST(Shapes, ATubeIsClosedWhetherOrNotItLoops)
{
    std::vector<Vec3> wavyRing;
    float length = 0;
    // The ring stops short of a full turn and does not repeat its first point. The loop closes
    // from the last point to the first, which the remainder below also counts in the length.
    for (float angle = 0; angle < 6.25f; angle += 0.1f)
        wavyRing.emplace_back(10 * std::cos(angle), 3 * std::sin(2 * angle), 10 * std::sin(angle));
    for (std::size_t i = 0; i < wavyRing.size(); ++i)
        length += Distance(wavyRing[i], wavyRing[(i + 1) % wavyRing.size()]);

    // Four sides at a radius of 1 enclose an area of 2.
    EXPECT_NEAR(Volume(TubeTriangles(wavyRing, true, 1, 4)), 2 * length, 0.02f * length);
    // The segment from (0, 0, 0) to (0, 3, 4) is 5 long, so the volume is 2 * 5 = 10, end caps
    // included.
    EXPECT_NEAR(Volume(TubeTriangles(std::vector<Vec3>{{0, 0, 0}, {0, 3, 4}}, false, 1, 4)), 10, 1e-3f);
}

} // namespace
} // namespace engine
