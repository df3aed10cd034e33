/*
 * Checks the hero's movement against simple blocks: jump height, walls and steps, narrow gaps,
 * falling boxes, seams, thin obstacles and moving platforms. The tests load a scene, hold or tap
 * controls, and compare positions with values that follow from the blocks' sizes. Those of
 * Smoothness run at 30 and at 60 frames a second, since collision faults often show at one rate
 * only.
 */
#include "engine/physics/box_collider.h"
#include "gameplay/entity/platform.h"
#include "gameplay/hero_fixture.h"

namespace {

using Movement = HeroTest;

TEST_F(Movement, AHeldJumpRisesItsFullHeight)
{
    LoadHero();
    const float start = heroPosition().y;
    float peak = start;
    Hold("Jump");
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        // The top of the jump falls in some frame in between, so the highest position is kept
        // throughout.
        peak = std::max(peak, heroPosition().y);
    }
    EXPECT_NEAR(peak - start, 3.945, 0.002);
}

TEST_F(Movement, AWalkStopsShortOfWallsAndMountsOnlyLowSteps)
{
    const auto walkInto = [&](float height) {
        // The walk is made three times in one test, so each starts from a clean world.
        Restart();
        // The block is centred at z = 25 and 40 long, so its near face stands at z = 5 whatever
        // its height.
        LoadHero(Block("Obstacle", {0, height / 2, 25}, {10, height, 40}));
        Hold("Movement", {0, 1});
        StepSeconds(3);
        return heroPosition();
    };
    // The hero's centre halts 0.51 short of the face at z = 5.
    EXPECT_NEAR(walkInto(5).z, 4.49, 0.001);
    EXPECT_LT(walkInto(0.8f).z, 5);
    const Vec3 mounted = walkInto(0.25f);
    EXPECT_GT(mounted.z, 10);
    // The step's 0.25 plus about 1 from the hero's feet to its centre.
    EXPECT_NEAR(mounted.y, 1.25, 0.02);
}

// A hull's edge and a pier's side with a gap narrower than the hero between them: neither is ground alone, but
// together they hold it up, so it stands there and can jump out instead of falling for ever in mid-air.
TEST_F(Movement, AGapNarrowerThanTheHeroHoldsItStanding)
{
    // The hull ends at x = 1.3 and the pier begins at 2.2, which leaves a gap of 0.9. The hero
    // starts above it at x = 1.69, with the hull's top at 1.2 and the pier's at 1.5.
    LoadHero(Block("Hull", {0.3f, 0.6f, 0}, {2, 1.2f, 8}) + "," + Block("Pier", {3.7f, 1.25f, 0}, {3, 0.5f, 8}),
             {1.69f, 3, 0});
    ASSERT_TRUE(Reaches("Idle", 2));
    EXPECT_TRUE(hero().isGrounded());
    // The feet stay above 1, so the hero has not slid down between the two.
    EXPECT_GT(heroPosition().y - hero().height() / 2, 1);

    Hold("Jump");
    ASSERT_TRUE(Reaches("Fall", 0.2));
    StepSeconds(0.3);
    EXPECT_GT(heroPosition().y, 3.5);
}

// A loose box dropped on the hero's head shoves it aside, and never presses its feet into the floor.
TEST_F(Movement, ABoxDroppedOnTheHeroLeavesItsFeetOnTheFloor)
{
    LoadHero(R"({"name": "Box", "position": [0.2, 2.3, 0],
                 "components": [{"type": "BoxCollider"}, {"type": "RigidBody"}]})");
    // The lowest point is followed through all 90 frames, as a press into the floor could last for
    // one frame and be gone by the end.
    float lowest = heroPosition().y;
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        lowest = std::min(lowest, heroPosition().y);
    }
    EXPECT_NEAR(lowest, 1.01, 0.02);
    EXPECT_TRUE(hero().isGrounded());
}

/// Slides and turns, and carries its riders.
class Turntable : public Platform {
    // The pose is cached before the move and the riders are handled after it, so the difference
    // between the two poses is this frame's motion. The slide is in world space, or the turning
    // would bend its straight line into a curve.
    void PlatformUpdate() override
    {
        CacheTransform();
        transform().Translate(Vec3(2, 0.5f, 0) * Time::deltaTime(), Space::World);
        transform().Rotate({0, 60 * Time::deltaTime(), 0});
        HandleAttachedTransforms();
    }
};

/// What players notice first in a controller, at each frame rate.
class Smoothness : public HeroTest, public testing::WithParamInterface<double> {
protected:
    // The rate is set in the constructor, before any test loads a scene or steps.
    Smoothness() { fps = GetParam(); }

    void ExpectStillFor(double seconds)
    {
        const Vec3 rest = heroPosition();
        // StepUntil giving up is the success here: in all that time the hero neither strayed more
        // than a millimetre from its rest nor left the ground.
        EXPECT_FALSE(StepUntil([&] { return Distance(heroPosition(), rest) > 1e-3f || !hero().isGrounded(); }, seconds))
            << testing::PrintToString(rest) << " to " << testing::PrintToString(heroPosition());
    }
};
INSTANTIATE_TEST_SUITE_P(FramesPerSecond, Smoothness, testing::Values(30, 60));

TEST_P(Smoothness, SeamsBetweenBoxesAndTrianglesDoNotSnag)
{
    // The mesh covers z from 20 to 40 and the twenty tiles cover 0 to 20, all with their tops at y
    // = 2. The walk thus crosses seams between boxes, then the one from box to triangles.
    std::string tiles = R"({"position": [0, 1, 30], "components": [{"type": "MeshCollider", "size": [6, 2, 20]}]})";
    for (int i = 0; i < 20; ++i)
        tiles += "," + Block("Tile", {0, 1, i + 0.5f}, {6, 2, 1});
    LoadHero(tiles, {0, 3.01f, 0.5f});
    Hold("Movement", {0, 1});
    // The hero needs this second to reach its full speed, which the loop then expects in each
    // frame.
    StepSeconds(1);
    while (heroPosition().z < 38) {
        Step();
        ASSERT_TRUE(hero().isGrounded());
        // At 6 units a second a frame covers 0.2 units at 30 frames a second and 0.1 at 60. A snag
        // would show as a shorter step.
        ASSERT_NEAR(hero().positionDelta(), 6 / fps, 1e-3);
    }
}

TEST_P(Smoothness, NothingJittersAtRestInACornerOrAtTheFootOfASlope)
{
    LoadHero(Block("Ahead", {0, 2, 3}, {8, 4, 1}) + "," + Block("Right", {3, 2, 0}, {1, 4, 8}) + "," +
             Block("Slope", {-20, 0, 0}, {10, 1, 10}, {-30, 0, 0}));
    ExpectStillFor(1);

    // Pushing along both axes drives the hero into the corner of the two walls, where it must stay
    // still although the control is held.
    Hold("Movement", {1, 1});
    StepSeconds(2);
    ExpectStillFor(1);

    Release("Movement");
    StepSeconds(1);
    // This puts the hero at the foot of the slope, touching both the floor and the incline.
    hero().transform().position({-20, 1.01f, -1.14f});
    StepSeconds(1);
    ExpectStillFor(1);
}

TEST_P(Smoothness, StompsAndDashesStopAtThinFloorsAndWalls)
{
    // Both obstacles are 0.05 thick, less than a fast hero covers in a frame. The great height
    // gives the fall time to gather speed.
    LoadHero(Block("Sheet", {0, 10, 0}, {20, 0.05f, 20}) + "," + Block("Screen", {0, 15, 4}, {20, 10, 0.05f}),
             {0, 90, 0});
    Step(2);
    Tap("Stomp");
    ASSERT_TRUE(Reaches("Idle"));
    EXPECT_NEAR(heroPosition().y, 11.03, 0.1);

    Hold("Movement", {0, 1});
    Step(3);
    Tap("Dash");
    EXPECT_EQ(state(), "Dash");
    StepSeconds(1);
    // The screen's near face is at 4 - 0.025 = 3.975, and the hero stops 0.51 before it.
    EXPECT_NEAR(heroPosition().z, 3.465, 0.02);
}

TEST_P(Smoothness, ARiderDoesNotDriftAndADestroyedPlatformIsSkipped)
{
    Load(R"([{"name": "Level", "components": [{"type": "Level"}]},
             {"name": "Hero", "template": "Hero", "position": [2, 1.51, 0]},
             {"name": "Deck", "components": [{"type": "BoxCollider", "size": [8, 1, 8]}]}])");
    Transform& deck = Find("/Deck")->AddComponent<Turntable>().transform();
    StepSeconds(0.5);
    // The place is kept in the deck's own space, as the deck itself slides 24 units and turns
    // twice during the 12 seconds.
    const Vec3 place = deck.InverseTransformPoint(heroPosition());
    EXPECT_FALSE(StepUntil([] { return !hero().isGrounded(); }, 12));
    EXPECT_THAT(deck.InverseTransformPoint(heroPosition()), IsNear(place, 0.005f));

    // The deck goes while the hero still rides it, and the hero goes next. The last two steps hold
    // no expectation and need only run through.
    Destroy(deck.object());
    EXPECT_TRUE(Reaches("Fall"));
    Destroy(Find("/Hero"));
    Step(2);
}

} // namespace
