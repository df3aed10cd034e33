/*
 * Checks the direction in which each shape of GravityField pulls from a given point, and then the
 * motion of a loose body that enters, leaves and enters such a field again. The first test asks
 * the field directly, while the second lets the physics run and measures the gain in speed.
 */
#include "gameplay/entity/gravity_handler.h"
#include "gameplay/hero_fixture.h"

namespace {

using Gravity = HeroTest;

TEST_F(Gravity, EachShapePullsItsOwnWay)
{
    // Each part of a unit vector that points along a diagonal, about 0.707.
    const float half = std::sqrt(0.5f);
    const struct {
        std::string settings;
        Vec3 point;
        Vec3 gravity;
    } cases[] = {
        {R"("shape": "Parallel", "inverted": true)", {5, 5, 5}, k_up},
        {R"("shape": "Box")", {1.5f, 1.5f, 0}, {-half, -half, 0}},
        {R"("shape": "Box")", {0.1f, 0.2f, 0}, k_zero},
        {R"("shape": "Sphere")", {0, 0, -3}, k_forward},
        {R"("shape": "Capsule")", {2, 0.4f, 0}, k_left},
        {R"("shape": "Capsule", "m_height": 1)", {0, 2, 0}, k_down},
        {R"("shape": "Cylinder")", {0.3f, -4, 0}, k_up},
        {R"("shape": "Cylinder")", {1.5f, 2, 0}, {-half, -half, 0}},
        {R"("shape": "Spline")", {5, 5, 5}, k_down},
        {R"("shape": "HalfPipe", "m_radius": 4)", {0, 1, 1}, {0, -half, -half}},
        {R"("shape": "HalfPipe", "inverted": true)", {0, -3, 1}, k_back},
        {R"("shape": "Disc", "m_radius": 5)", {9, 0, 0}, k_left},
    };
    for (const auto& [settings, point, gravity] : cases) {
        // The field sits unrotated at the origin, so the points count as local and world positions
        // alike.
        Load(R"([{"name": "Field", "components": [{"type": "GravityField", )" + settings + "}]}]");
        EXPECT_THAT(Get<GravityField>("/Field").GetGravityDirectionFrom(point), IsNear(gravity)) << settings;
    }
}

TEST_F(Gravity, ALooseBodyFallsAlongAFieldEachTimeItEnters)
{
    // The quarter turn about z swings the field's downward pull round to +x, which is why the
    // gains below are expected on that axis.
    Load(R"([{"name": "Field", "rotation": [0, 0, 90],
              "components": [{"type": "SphereCollider", "radius": 20, "trigger": true},
                             {"type": "GravityField", "detachOnExit": true}]},
             {"name": "Ball", "components": [{"type": "SphereCollider"}, {"type": "RigidBody"}, {"type": "GravityHandler"}]}])");
    RigidBody& ball = Get<RigidBody>("/Ball");
    const auto gainInHalfASecondFrom = [&](Vec3 start) {
        ball.transform().position(start);
        ball.velocity(k_zero);
        // This first 0.1 second lets the trigger notice that the ball has come or gone, so the
        // measured half second lies wholly inside or outside the field.
        StepSeconds(0.1);
        const Vec3 before = ball.velocity();
        StepSeconds(0.5);
        return ball.velocity() - before;
    };
    EXPECT_THAT(gainInHalfASecondFrom(k_zero), IsNear({9.81f, 0, 0}, 0.01f));
    // At x = 50 the ball is outside the sphere of radius 20. It still falls along x, but gains
    // 9.81 * 0.5 = 4.905, half of what it gains inside.
    EXPECT_THAT(gainInHalfASecondFrom({50, 0, 0}), IsNear({4.905f, 0, 0}, 0.01f));
    // Going back in must give the same gain as the first time, neither lost nor added twice.
    EXPECT_THAT(gainInHalfASecondFrom(k_zero), IsNear({9.81f, 0, 0}, 0.01f));
}

} // namespace
