/*
 * Runs single bodies, and at the end a heap, through the physics and checks where they end up and
 * how fast. The loaders each build a fresh world with one crate, adrift or above a floor, and the
 * tests then push or move it and step on. At 50 frames a second a Step is one physics step of 0.02
 * s, from which the expected numbers follow; one test sets 60 to part the two rates.
 */
#include "engine/physics/rigid_body.h"

#include "support/world_fixture.h"

using namespace engine;

namespace {

constexpr const char* k_floor = R"({"type": "BoxCollider", "size": [40, 1, 40]})";

class RigidBodyTest : public WorldTest {
protected:
    RigidBodyTest() { fps = 50; } // One physics step a frame.

    /// A unit cube of mass 2 at the origin, with nothing round it.
    RigidBody& LoadAdrift()
    {
        // Without gravity or angular drag the velocities stay as a push leaves them, so they can
        // be compared directly.
        Load(R"([{"name": "Crate", "components": [{"type": "BoxCollider"},
                   {"type": "RigidBody", "mass": 2, "gravity": false, "angularDrag": 0}]}])");
        return Get<RigidBody>("/Crate");
    }

    /// Something of unit height, a little above a floor whose top is at 0.
    RigidBody& LoadOnFloor(const char* floor = k_floor, const char* collider = R"({"type": "BoxCollider"})")
    {
        // Both arguments are pasted into a component list, so each may hold several components
        // with commas between them. The crate's underside starts 0.5 above the floor.
        Load(fmt::format(R"([{{"name": "Floor", "position": [0, -0.5, 0], "components": [{}]}},
                             {{"name": "Crate", "position": [0, 1, 0], "components": [{}, {{"type": "RigidBody"}}]}}])",
                         floor, collider));
        return Get<RigidBody>("/Crate");
    }
};

} // namespace

TEST_F(RigidBodyTest, EveryShapeComesToRestOnEveryFloor)
{
    for (const char* floor : {k_floor, R"({"type": "MeshCollider", "size": [40, 1, 40]})",
                              R"({"type": "MeshCollider", "shape": "Cylinder", "size": [9, 1, 9]})"}) {
        for (const char* collider :
             {R"({"type": "BoxCollider"})", R"({"type": "SphereCollider"})",
              R"({"type": "MeshCollider", "shape": "Cylinder", "sides": 8})",
              R"({"type": "BoxCollider", "center": [1, 0, 0]}, {"type": "BoxCollider", "center": [-1, 0, 0]})"}) {
            SCOPED_TRACE(fmt::format("{} on {}", collider, floor));
            RigidBody& body = LoadOnFloor(floor, collider);
            StepSeconds(4);
            // The height is held tighter than the place: a crate may shift a little sideways as it
            // lands, but must not sink in or hover.
            EXPECT_NEAR(body.position().y, 0.5f, 0.015f);
            EXPECT_THAT(body.position(), IsNear({0, 0.5f, 0}, 0.1f));
            EXPECT_THAT(body.velocity(), IsNear(k_zero, 0.02f));
        }
    }
}

TEST_F(RigidBodyTest, ASleeperFallsWhenItsFloorGoesAndRidesOneThatMoves)
{
    RigidBody& body = LoadOnFloor();
    StepSeconds(5);
    // A hundred steps carry the floor 2 along x and 1 up, so the crate should go from (0, 0.5, 0)
    // to (2, 1.5, 0).
    for (int step = 0; step < 100; ++step) {
        Get<Transform>("/Floor").Translate({0.02f, 0.01f, 0});
        Step();
    }
    EXPECT_THAT(body.position(), IsNear({2, 1.5f, 0}, 0.15f));

    // The crate comes to rest again, so that losing its floor has to wake it. One second later it
    // falls at 9.81, give or take a step's gain of 0.2.
    StepSeconds(5);
    Get<Collider>("/Floor").enabled(false);
    StepSeconds(1);
    EXPECT_NEAR(body.velocity().y, -9.81f, 0.25f);
}

TEST_F(RigidBodyTest, FrictionStopsASlideAndIceDoesNot)
{
    for (const auto& [friction, speed] : {std::pair(0.6f, 0.0f), std::pair(0.0f, 4.0f)}) {
        RigidBody& body = LoadOnFloor();
        Get<Collider>("/Floor").friction = friction;
        // The first second lets the crate land; its speed is set after that, so the whole slide is
        // on the floor.
        StepSeconds(1);
        body.velocity({4, 0, 0});
        StepSeconds(1);
        EXPECT_NEAR(body.velocity().x, speed, 0.05f);
    }
}

TEST_F(RigidBodyTest, PushesActInTheNextStepAndOnlyInThat)
{
    struct Case {
        std::function<void(RigidBody&)> push;
        Vec3 velocity, spin;
    };
    // The cube's inertia is a third about every axis.
    const Case cases[] = {
        {[](RigidBody& body) {
             // 100 * 0.02 s / mass 2 = 1.
             body.AddForce({100, 0, 0});
         },
         {1, 0, 0},
         {}},
        {[](RigidBody& body) {
             body.AddForce({0, 6, 0}, Push::Impulse);
         },
         {0, 3, 0},
         {}},
        {[](RigidBody& body) {
             // 50 * 0.02 s / (1/3) = 3.
             body.AddTorque({0, 50, 0});
         },
         {},
         {0, 3, 0}},
        {[](RigidBody& body) {
             // The arm (0, 0, 0.5) crossed with the force is a torque of (0, 50, 0), the same as
             // in the case above, and the plain push comes on top.
             body.AddForceAtPosition({100, 0, 0}, {0, 0, 0.5f});
         },
         {1, 0, 0},
         {0, 3, 0}},
        {[](RigidBody& body) {
             // The distance is taken from the cube's face at x = -0.5, not its centre: 2 out of a
             // radius of 4 leaves half of 200, and 100 gives a speed of 1.
             body.AddExplosionForce(200, {-2.5f, 0, 0}, 4);
         },
         {1, 0, 0},
         {}},
        {[](RigidBody& body) {
             body.AddExplosionForce(200, {-9, 0, 0}, 4);
         },
         {},
         {}},
        {[](RigidBody& body) {
             // The quarter turn carries the local z axis onto the world's x axis, so the spin of 1
             // / (1/3) = 3 is about x.
             body.transform().eulerAngles({0, 90, 0});
             body.AddRelativeTorque({0, 0, 1}, Push::Impulse);
         },
         {},
         {3, 0, 0}},
        {[](RigidBody& body) {
             body.freezeRotation(true);
             body.AddForceAtPosition({100, 0, 0}, {0, 0, 0.5f});
         },
         {1, 0, 0},
         {}},
        {[](RigidBody& body) {
             // A push given while the body is kinematic is dropped, not saved until it is free
             // again.
             body.kinematic(true);
             body.AddForce({100, 0, 0});
             body.kinematic(false);
         },
         {},
         {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        RigidBody& body = LoadAdrift();
        each.push(body);
        // The second step shows that the push is spent; a force still acting would double the
        // velocity.
        for (int step = 0; step < 2; ++step) {
            Step();
            EXPECT_THAT(body.velocity(), IsNear(each.velocity, 1e-3f));
            EXPECT_THAT(body.angularVelocity(), IsNear(each.spin, 1e-3f));
        }
    }
}

TEST_F(RigidBodyTest, MovingItByHandKeepsItsVelocity)
{
    RigidBody& body = LoadAdrift();
    body.velocity({5, 0, 0});
    Step(3);
    body.transform().SetPositionAndRotation({0, 10, 0}, FromEuler({0, 90, 0}));
    Step();
    // One step at a speed of 5 adds 0.1 along the world's x axis, so the turn has not steered the
    // velocity.
    EXPECT_THAT(body.transform().position(), IsNear({0.1f, 10, 0}));
    EXPECT_THAT(body.transform().forward(), IsNear(k_right));
    body.MovePosition({0, 20, 0});
    Step();
    EXPECT_THAT(body.transform().position(), IsNear({0.1f, 20, 0}));
}

TEST_F(RigidBodyTest, AnInterpolatedBodyMovesEvenlyAtAnotherFrameRate)
{
    fps = 60;
    RigidBody& body = LoadAdrift();
    body.interpolate(true);
    body.velocity({6, 0, 0});
    Step(5);
    // The body covers 0.12 in a physics step, but a frame of 1/60 s should show 6 / 60 = 0.1.
    // Without interpolation a frame would show 0.12 or nothing.
    for (int frame = 0; frame < 12; ++frame) {
        const float before = body.transform().position().x;
        Step();
        EXPECT_NEAR(body.transform().position().x - before, 0.1f, 1e-4f);
    }
}

TEST_F(RigidBodyTest, OneThatFallsForEverStaysFiniteAndCanBeBroughtBack)
{
    RigidBody& body = LoadOnFloor();
    // Well past the floor's edge at x = 20.
    body.transform().position({100, 0, 0});
    StepSeconds(600);
    EXPECT_TRUE(IsFinite(body.position()));
    EXPECT_LT(body.position().y, -100'000);

    body.transform().position({0, 1, 0});
    // Moving the body by its transform keeps its velocity, here that of ten minutes' falling, so
    // it has to be cleared as well.
    body.velocity(k_zero);
    StepSeconds(2);
    EXPECT_THAT(body.position(), IsNear({0, 0.5f, 0}, 0.02f));
}

TEST_F(RigidBodyTest, AHeapFallsTheSameWayEveryTime)
{
    const auto run = [&] {
        // Both runs begin from a restarted world, so that nothing left over from the first sways
        // the second.
        Restart();
        std::string scene = fmt::format(R"([{{"components": [{}]}})", k_floor);
        // Crate 4, for one, starts at (0.3, 8, 0) with a rotation of [4, 0, 20].
        for (int i = 0; i < 12; ++i)
            scene += fmt::format(R"(, {{"name": "{0}", "position": [{1}, {2}, 0], "rotation": [{0}, 0, 20],
                                        "components": [{{"type": "BoxCollider"}}, {{"type": "RigidBody"}}]}})",
                                 i, i % 3 * 0.3, 2 + i * 1.5);
        Load(scene + "]");
        StepSeconds(4);
        std::vector<Vec3> positions;
        for (int i = 0; i < 12; ++i)
            positions.push_back(Get<Transform>(fmt::format("/{}", i)).position());
        return positions;
    };
    // Compared with == and no tolerance, so the runs must agree to the last bit of each position.
    EXPECT_EQ(run(), run());
}
