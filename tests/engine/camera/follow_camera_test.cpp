#include "engine/camera/camera_brain.h"
#include "engine/camera/follow_body.h"
#include "engine/camera/virtual_camera.h"
#include "engine/physics/physics.h"
#include "support/world_fixture.h"

using namespace engine;

namespace {

class FollowCameraTest : public WorldTest {
protected:
    void Start(const std::string& moreObjects = {})
    {
        Load(R"([ { "name": "Eye", "components": [ { "type": "Camera" }, { "type": "CameraBrain" } ] },
            { "name": "Rig", "components": [ { "type": "VirtualCamera", "follow": "/Target", "lookAt": "/Hero" } ] },
            { "name": "Target", "position": [0, 1, 0] },
            { "name": "Hero", "children": [
                { "name": "Load", "position": [0, 1, -2], "components": [ { "type": "BoxCollider" } ] } ] })" +
             moreObjects + "]");
        Find("/Rig")->AddComponent<FollowBody>().distance = 10;
    }

    static Transform& eye() { return Get<Transform>("/Eye"); }

    /// With the target looking 20 degrees down, the camera cut straight to where it belongs among the scenery.
    void CutInLookingDown(const std::string& scenery)
    {
        Start(scenery);
        Get<Transform>("/Target").eulerAngles({20, 0, 0});
        Get<CameraBrain>("/Eye").ManualUpdate();
    }

    /// Whether the camera is clear of scenery by its near plane's reach, sees the subject's centre, and holds its
    /// picture upright and level, so that the stick's forward is the view's.
    static void ExpectAGoodView()
    {
        const Vec3 at = eye().position();
        EXPECT_TRUE(Physics::OverlapSphere(at, 0.3f, {LayerMask::Default(), Triggers::Ignore}).empty())
            << testing::PrintToString(at);
        const Vec3 toHero = -at;
        EXPECT_FALSE(Physics::Raycast(at, toHero, Length(toHero), {LayerMask::Default(), Triggers::Ignore}))
            << testing::PrintToString(at);
        EXPECT_GT(Dot(eye().up(), k_up), -1e-3f) << testing::PrintToString(at);
        EXPECT_NEAR(eye().right().y, 0, 1e-3) << testing::PrintToString(at);
    }
};

TEST_F(FollowCameraTest, ItKeepsBehindTheTargetAndLooksAtTheSubject)
{
    Start();
    Step();
    EXPECT_THAT(eye().position(), IsNear({0, 1, -10}));
    EXPECT_THAT(eye().forward(), IsNear(glm::normalize(Vec3(0, -1, 10))));

    Get<Transform>("/Target").eulerAngles({0, 90, 0});
    Get<CameraBrain>("/Eye").ManualUpdate();
    EXPECT_THAT(eye().position(), IsNear({-10, 1, 0}));
    EXPECT_THAT(eye().right(), IsNear({0, 0, -1}));

    Destroy(Find("/Target"));
    Destroy(Find("/Hero"));
    Step(2);
}

// A wall that slides onto the arm draws the camera in over a few frames, never in one leap and never into the wall;
// what only passes (a trigger, a character) does not; once the wall is gone it eases out again.
TEST_F(FollowCameraTest, SceneryDrawsItInWithinAFewFramesAndItEasesOut)
{
    Start(R"(,
        { "name": "Mist", "position": [0, 1, -3], "components": [ { "type": "BoxCollider", "trigger": true } ] },
        { "name": "Passer-by", "position": [0, 1, -4],
          "components": [ { "type": "CapsuleCollider" }, { "type": "RigidBody", "kinematic": true } ] },
        { "name": "Wall", "position": [12, 1, -6.5], "components": [ { "type": "BoxCollider", "size": [9, 9, 1] } ] })");
    Step();
    EXPECT_THAT(eye().position(), IsNear({0, 1, -10}));

    Vec3 before = eye().position();
    for (int frame = 0; frame < 60; ++frame) {
        Transform& wall = Get<Transform>("/Wall");
        wall.position({std::max(wall.position().x - 0.2f, 0.0f), 1, -6.5f});
        Step();
        EXPECT_LT(Distance(eye().position(), before), 2) << frame;
        EXPECT_TRUE(Physics::OverlapSphere(eye().position(), 0.3f, {LayerMask::Default(), Triggers::Ignore}).empty())
            << frame << " at " << testing::PrintToString(eye().position());
        before = eye().position();
    }
    EXPECT_THAT(eye().position().z, testing::AllOf(testing::Gt(-6), testing::Lt(-4)));

    Find("/Wall")->active(false);
    Step(5);
    EXPECT_THAT(eye().position().z, testing::AllOf(testing::Lt(before.z - 0.2f), testing::Gt(-10)));
    StepSeconds(3);
    EXPECT_THAT(eye().position(), IsNear({0, 1, -10}, 1e-2f));

    // One that appears all at once between is waited out for a moment, as a passing obstacle would be; then the
    // camera is drawn in front of it within a few frames.
    Find("/Wall")->active(true);
    Step(3);
    EXPECT_LT(eye().position().z, -7);
    Step(12);
    EXPECT_GT(eye().position().z, -6);
}

// Room that opens while the arm is still drawing in stops it there: it does not go on in, towards and past the pivot.
TEST_F(FollowCameraTest, OnceRoomOpensItGoesNoFurtherIn)
{
    Start(
        R"(, { "name": "Wall", "position": [0, 1, -6.5], "components": [ { "type": "BoxCollider", "size": [9, 9, 1] } ] })");
    const auto length = [] { return Distance(eye().position(), Get<Transform>("/Target").position()); };
    Find("/Wall")->active(false);
    Step();
    Find("/Wall")->active(true);
    ASSERT_TRUE(StepUntil([&] { return length() < 8.5f; }, 1)); // Drawing in at speed.
    Find("/Wall")->active(false);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = length();
        Step();
        EXPECT_GE(length(), before - 1e-3f) << frame;
    }
}

// Where gravity turns the subject further than a right angle at once, and the target lags behind where it was, the
// camera goes no further than the target did and 2 m: the frame that follows the subject's up turns only slowly.
TEST_F(FollowCameraTest, WhereTheSubjectsUpTurnsAtOnceItGoesNoFurtherThanTheTarget)
{
    Start();
    Get<Transform>("/Target").eulerAngles({20, 0, 0});
    Get<CameraBrain>("/Eye").ManualUpdate();
    Step();
    const Vec3 before = eye().position(), target = Get<Transform>("/Target").position();
    Get<Transform>("/Hero").rotation(ShortestArc(k_up, Normalized(Vec3(0.07f, -0.48f, -0.88f))));
    Get<Transform>("/Target").position({-0.05f, 0.34f, 0.63f});
    Step();
    EXPECT_LE(Distance(eye().position(), before), Distance(Get<Transform>("/Target").position(), target) + 2);
}

TEST_F(FollowCameraTest, ItStaysUnderACeilingThatTheTargetNearlyTouches)
{
    Start(R"(, { "position": [0, 1.7, 0], "components": [ { "type": "BoxCollider", "size": [40, 1, 40] } ] })");
    Get<Transform>("/Target").eulerAngles({20, 0, 0});
    Step();
    EXPECT_LT(eye().position().y, 1.2f);
}

// The target is 1 above the subject, looking 20 degrees down; the wall stands 0.5 behind the subject's centre.
TEST_F(FollowCameraTest, WithAWallRightBehindItRisesNoSteeperThanThePitchLimitWithoutTurningAsideAndComesDownSmoothly)
{
    CutInLookingDown(
        R"(, { "name": "Wall", "position": [0, 1.5, -1], "components": [ { "type": "BoxCollider", "size": [30, 3, 1] } ] })");
    Step();
    ExpectAGoodView();
    // Up over the subject, but no steeper than the target may pitch it, so that the way ahead stays in view.
    EXPECT_GT(eye().position().y, 1.2f);
    EXPECT_LE(std::asin(-eye().forward().y), glm::radians(FollowBody::k_steepestPitch + 0.5f));
    EXPECT_THAT(eye().right(), IsNear(k_right, 1e-3f));

    // Back out in the open, it comes down behind in about a second, never by more than a step at a time.
    Find("/Wall")->active(false);
    Vec3 before = eye().position();
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        EXPECT_LT(Distance(eye().position(), before), 1) << frame;
        EXPECT_THAT(eye().right(), IsNear(k_right, 1e-3f)) << frame;
        before = eye().position();
    }
    EXPECT_THAT(eye().position(),
                IsNear({0, 1 + 10 * std::sin(glm::radians(20.0f)), -10 * std::cos(glm::radians(20.0f))}, 0.05f));
}

// Under a roof too low to rise under, the arm levels out behind the subject; it never swings aside.
TEST_F(FollowCameraTest, UnderALowRoofItLevelsOutBehind)
{
    CutInLookingDown(R"(,
        { "name": "Roof", "position": [0, 2.5, 0], "components": [ { "type": "BoxCollider", "size": [30, 1, 30] } ] })");
    StepSeconds(1);
    ExpectAGoodView();
    EXPECT_NEAR(eye().position().x, 0, 1e-3f);
    EXPECT_LT(eye().position().y, 2 - 0.3f);
    EXPECT_LT(eye().position().z, -9);
}

TEST_F(FollowCameraTest, ATargetInsideALowRoofIsBroughtDownUnderItAndTheCameraLooksAlongUnderIt)
{
    CutInLookingDown(
        R"(, { "name": "Roof", "position": [0, 1, 0], "components": [ { "type": "BoxCollider", "size": [30, 0.6, 30] } ] })");
    ExpectAGoodView();
    EXPECT_LT(eye().position().y, 0.7f - 0.3f);
    EXPECT_LT(eye().position().z, -9);
}

} // namespace
