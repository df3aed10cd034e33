/*
 * Fixes the rotation conventions and checks the helpers where they are most fragile. Results are
 * compared as rotations or as turned vectors, because different Euler angles can describe the same
 * rotation. Directions that are zero, opposite or parallel are tested as well as ordinary ones.
 */
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "support/matchers.h"

using namespace engine;

TEST(Rotation, TurnsFollowTheLeftHandedConvention)
{
    EXPECT_THAT(FromEuler({90, 0, 0}) * k_up, IsNear(k_forward));
    EXPECT_THAT(FromEuler({0, 90, 0}) * k_forward, IsNear(k_right));
    EXPECT_THAT(FromEuler({90, 90, 90}) * k_right, IsNear(k_right)); // z: to up, x: to forward, y: to right
    // Angles come back in the range from 0 up to 360, so -10 returns as 350.
    EXPECT_THAT(ToEuler(FromEuler({-10, -20, -30})), IsNear({350, 340, 330}, 1e-3f));
    EXPECT_GT(SignedAngle(k_forward, k_right, k_up), 0);
}

TEST(Rotation, RandomRotationsSurviveEveryRoundTrip)
{
    Random random(1);
    for (int i = 0; i < 2000; ++i) {
        // Every fourth pitch is a multiple of 90, which includes straight up and down, where yaw
        // and roll turn about the same axis and cannot be told apart. The fixed seed makes any
        // failure repeatable.
        const float pitch = i % 4 == 0 ? 90.0f * random.Range(0, 4) : random.Range(-360.0f, 360.0f);
        const Quat rotation = FromEuler({pitch, random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f)});
        ASSERT_LT(Angle(FromEuler(ToEuler(rotation)), rotation), 0.01f);
        ASSERT_LT(Angle(LookRotation(rotation * k_forward, rotation * k_up), rotation), 0.01f);

        const Vec3 direction = rotation * k_up;
        // The length of a direction must not matter, hence the factor of 3. Opposite directions
        // have no single shortest arc, but must still give a half turn.
        ASSERT_THAT(ShortestArc(k_up, direction * 3.0f) * k_up, IsNear(direction));
        ASSERT_THAT(ShortestArc(direction, -direction) * direction, IsNear(-direction));
    }
}

TEST(Rotation, DegenerateDirectionsGiveFiniteResults)
{
    EXPECT_EQ(Normalized(Vec3(1e-6f, 0, 0)), k_zero);
    EXPECT_EQ(ShortestArc(k_zero, k_up), k_noRotation);
    EXPECT_EQ(LookRotation(k_zero), k_noRotation);
    // The up hint is parallel to the direction and so gives no roll. The direction itself must
    // still be met.
    EXPECT_THAT(LookRotation(k_up, k_up) * k_forward, IsNear(k_up));
}

TEST(Rotation, TurningTowardsIsLimitedAndTakesTheShorterWay)
{
    const Quat target = FromEuler({0, 270, 0});
    // From 0 to 270 the shorter way is 90 degrees backwards, so a step of 36 ends at 360 - 36 =
    // 324. A limit of 100 is more than the 90 needed and must land exactly on the target.
    EXPECT_NEAR(ToEuler(RotateTowards(k_noRotation, target, 36)).y, 324, 1e-3);
    EXPECT_EQ(RotateTowards(k_noRotation, target, 100), target);
    EXPECT_NEAR(ToEuler(Nlerp(k_noRotation, target, 0.5f)).y, 315, 1e-3);

    float angle = 350, rate = 0;
    for (int frame = 0; frame < 120; ++frame) {
        // The rate carries the speed from one call to the next. From 350 the angle must climb to
        // 360 without turning back or overshooting, instead of falling all the way to 0.
        const float next = SmoothDampAngle(angle, 0, rate, 0.2f, 1 / 60.0f);
        ASSERT_TRUE(next >= angle && next <= 360);
        angle = next;
    }
    EXPECT_NEAR(angle, 360, 0.01);
}
