#include "engine/math/shapes.h"

#include <gtest/gtest.h>

namespace engine {

// The signed volume is right only for a closed surface whose triangles all face outwards.
TEST(Shapes, AreClosedFaceOutwardsAndFillTheirSize)
{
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
        float volume = 0;
        Vec3 reach(0);
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                       c = mesh.positions[mesh.indices[i + 2]];
            const Vec3 area = glm::cross(b - a, c - a);
            volume += glm::dot(a + Vec3(7, 5, 3), area) / 6;
            reach = glm::max(reach, glm::abs(a));
            EXPECT_GT(glm::dot(area, mesh.normals[mesh.indices[i]]), 0);
        }
        EXPECT_NEAR(volume, expectedVolume, 0.04f * expectedVolume);
        EXPECT_LT(glm::distance(2.0f * reach, size), 1e-4f);
    }
}

} // namespace engine
