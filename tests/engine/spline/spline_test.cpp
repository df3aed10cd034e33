/*
 * Checks curves through given points, first as plain Spline objects and then as scene components
 * loaded from JSON. The parameter t runs from 0 to 1 over the whole length at even speed; an open
 * curve stops at its ends and a closed one wraps round. The component test holds both the collider
 * and the drawn tube against the container's own curve.
 */
#include "engine/physics/physics.h"
#include "engine/spline/spline_container.h"
#include "engine/spline/spline_renderer.h"
#include "support/world_fixture.h"

using namespace engine;
using SplineTest = WorldTest;

namespace {

const std::vector<Vec3> k_ring{{5, 0, 0}, {0, 0, 5}, {-5, 0, 0}, {0, 0, -5}};
// Gaps of 1, about 11.6 and about 6.6: a curve that gave each gap an equal share of t would change
// speed.
const std::vector<Vec3> k_uneven{{0, 0, 0}, {0, 0, 1}, {3, 2, 12}, {9, 0, 14}};

} // namespace

TEST_F(SplineTest, AnOpenCurveIsEvenInSpeedAndStopsAtItsEnds)
{
    const Spline spline(k_uneven, false);
    EXPECT_THAT(spline.PositionAt(-1), IsNear(k_uneven.front()));
    EXPECT_THAT(spline.PositionAt(2), IsNear(k_uneven.back()));
    for (float t = 0; t < 0.99f; t += 0.01f) {
        // A hundredth of the curve, times 100 and divided by the length, is nearly a unit vector
        // if speed is even, so one comparison checks both speed and direction.
        const Vec3 stride = spline.PositionAt(t + 0.01f) - spline.PositionAt(t);
        EXPECT_THAT(stride * 100.0f / spline.length(), IsNear(spline.TangentAt(t + 0.005f), 0.02f)) << t;
        EXPECT_NEAR(Dot(spline.UpAt(t), spline.TangentAt(t)), 0, 1e-5f);
    }
}

TEST_F(SplineTest, AClosedCurveJoinsSmoothlyAndBanksAsTold)
{
    const Spline spline(k_ring, true, std::vector<Vec3>{k_up, k_back});
    // 1.25 wraps to 0.25, a quarter of the ring and so its second point.
    EXPECT_THAT(spline.PositionAt(1.25f), IsNear(k_ring[1]));
    EXPECT_THAT(spline.TangentAt(0.9999f), IsNear(spline.TangentAt(0.0001f), 0.01f));
    EXPECT_THAT(spline.UpAt(0.25f), IsNear(k_back));
    EXPECT_THAT(spline.UpAt(0.5f), IsNear(k_up));
}

TEST_F(SplineTest, TheNearestPointIsFoundAllAlongAndAcrossTheJoin)
{
    for (const Spline& spline : {Spline(k_uneven, false), Spline(k_ring, true)}) {
        for (const float t : {0.002f, 0.3f, 0.61f, 0.998f}) {
            // Up is at right angles to the curve, so a small move along it leaves the same point
            // nearest.
            const Spline::Point nearest = spline.NearestPoint(spline.PositionAt(t) + spline.UpAt(t) * 0.5f, 8, 6);
            EXPECT_NEAR(nearest.t, t, 1e-3f);
            EXPECT_THAT(nearest.position, IsNear(spline.PositionAt(t), 0.01f));
        }
    }
}

TEST_F(SplineTest, ACurveWithoutLengthStillGivesAnswers)
{
    // No points at all, and three equal ones. A division by their zero length would give NaN,
    // which equals nothing and would fail here.
    for (const Spline& spline : {Spline(), Spline(std::vector<Vec3>(3, k_zero), true)}) {
        EXPECT_EQ(spline.NearestPoint(k_one, 4, 2).position, k_zero);
        EXPECT_EQ(spline.TangentAt(0.5f), k_forward);
        EXPECT_EQ(spline.UpAt(0.5f), k_up);
    }
}

TEST_F(SplineTest, ARailIsSolidAndShownAlongItsWholeLength)
{
    for (const bool closed : {false, true}) {
        Load(fmt::format(R"([{{"name": "Rail", "position": [3, 4, 5], "rotation": [0, 40, 0], "components": [
                 {{"type": "SplineContainer", "points": [[0, 0, 0], [0, 1, 9], [8, 3, 14], [15, 0, 6]], "closed": {}}},
                 {{"type": "SplineCollider", "radius": 0.25}}, {{"type": "SplineRenderer", "radius": 0.25}}]}}])",
                         closed));
        const SplineContainer& rail = Get<SplineContainer>("/Rail");
        // The sphere of 0.5 starts 1 from the rail's middle and meets its surface, 0.25 out, after
        // 1 - 0.5 - 0.25 = 0.25.
        for (float t = 0.005f; t < 1; t += 0.01f)
            EXPECT_NEAR(Physics::SphereCast(rail.PositionAt(t) + rail.UpAt(t), 0.5f, -rail.UpAt(t), 1).distance, 0.25f,
                        0.03f)
                << t;

        const auto tube = std::get<1>(Get<SplineRenderer>("/Rail").geometry());
        // An empty tube would let the loop below pass without checking anything.
        ASSERT_TRUE(tube && !tube->positions.empty());
        for (const Vec3& corner : tube->positions)
            ASSERT_LT(Distance(rail.NearestPoint(corner, 16, 2).position, corner), 0.26f);
    }
}
