/*
 * Puts casts, overlaps, closest points and penetration to small worlds and compares the answers
 * with geometry worked out by hand or, in the last test, with a plain count over all the balls.
 * Queries mostly follow a load or a change with no Step between, so they have to see the colliders
 * and transforms as they are now.
 */
#include "engine/math/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "support/world_fixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class QueryTest : public WorldTest {
protected:
    static std::string NameOf(const Hit& hit) { return hit ? hit.collider->object().name : "nothing"; }

    static std::vector<std::string> NamesOf(std::span<const Ref<Collider>> colliders)
    {
        std::vector<std::string> names;
        for (const Ref<Collider>& collider : colliders)
            names.push_back(collider->object().name);
        return names;
    }
};

} // namespace

TEST_F(QueryTest, ACastIgnoresWhatItStartsInAndFindsWhatLiesBeyond)
{
    Load(R"([{"name": "Near", "components": [{"type": "BoxCollider"}]},
             {"name": "Far", "position": [0, 0, 5], "components": [{"type": "BoxCollider"}]}])");
    // Near's face is at z = -0.5 and a sphere here reaches -0.4, so the two overlap by 0.1. From z
    // = -1, further down, it reaches exactly -0.5.
    const Vec3 sunk{0, 0, -0.9f};
    EXPECT_EQ(NameOf(Physics::Raycast(k_zero, k_forward, 10)), "Far");
    EXPECT_EQ(NameOf(Physics::SphereCast(sunk, 0.5f, k_forward, 10)), "Far");
    EXPECT_EQ(NameOf(Physics::CapsuleCast(sunk, sunk + k_up, 0.5f, k_forward, 10)), "Far");

    // Touching is not overlapping.
    EXPECT_EQ(NameOf(Physics::SphereCast({0, 0, -1}, 0.5f, k_forward, 10)), "Near");
    // Touching counts as a hit when heading in, but not when moving away.
    EXPECT_EQ(NameOf(Physics::SphereCast({0, 0, -1}, 0.5f, k_back, 10)), "nothing");
}

TEST_F(QueryTest, AMeshIsJudgedTriangleByTriangleAndHasNoBack)
{
    Load(R"({"assets": {"Corner": {"type": "Mesh", "triangles": [0, 1, 2, 3, 4, 5], "vertices": [
               [-9, 0, -9], [0, 0, 9], [9, 0, -9],   [-9, -1, 4], [0, 9, 4], [9, -1, 4]]}},
             "objects": [{"name": "Room", "components": [{"type": "MeshCollider", "mesh": "Corner"}]}]})");

    // The sphere starts 0.2 deep in the floor triangle, which is therefore ignored, yet the wall
    // of the same mesh at z = 4 must still stop it, after 4 - 0.5 = 3.5.
    const Hit wall = Physics::SphereCast({0, 0.3f, 0}, 0.5f, {0, -0.01f, 1}, 10);
    EXPECT_EQ(wall.normal, k_back);
    EXPECT_NEAR(wall.distance, 3.5f, 1e-3f);
    EXPECT_TRUE(Physics::Raycast(k_up, k_down, 5));
    // From behind, a triangle is not there; the order of its vertices decides which side is the
    // front.
    EXPECT_FALSE(Physics::Raycast(k_down, k_up, 5));
    EXPECT_FALSE(Physics::SphereCast({0, -2, 0}, 0.5f, k_up, 5));

    // A scale of -1 on one axis reverses the order of the vertices as seen from above, and the
    // floor must still face up.
    Get<Transform>("/Room").localScale({-1, 1, 1});
    EXPECT_EQ(Physics::Raycast(k_up, k_down, 5).normal, k_up) << "a mirror turned it inside out";
}

TEST_F(QueryTest, FlatFacesGiveTheirNormalExactlyAndEdgesAreSharp)
{
    // All three tops are at y = 0. The second box is tipped over, so its thin z axis is the
    // vertical one.
    Load(
        R"([{"position": [480, -0.5, 0], "rotation": [0, 30, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
             {"position": [0, -0.5, 0], "rotation": [90, 0, 0], "components": [{"type": "BoxCollider", "size": [20, 20, 1]}]},
             {"position": [-480, -0.5, 0], "components": [{"type": "MeshCollider", "shape": "Cylinder", "size": [20, 1, 20]}]}])");
    // Near 480 neighbouring floats are about 3e-5 apart, so comparing normals with == shows up any
    // rounding that leaks into them there.
    for (const float x : {480.3f, 0.3f, -480.3f, -480.0f}) {
        const Vec3 above{x, 3, 0};
        for (const Hit& hit : {Physics::Raycast(above, k_down, 5), Physics::SphereCast(above, 0.5f, k_down, 5),
                               Physics::CapsuleCast(above, above + k_right, 0.5f, {0.2f, -1, 0}, 5)}) {
            EXPECT_EQ(hit.normal, k_up) << x;
            EXPECT_NEAR(hit.point.y, 0, 1e-4f) << x;
        }
    }
    // The box ends at x = 10, and these two rays pass 0.0001 to either side of that edge.
    EXPECT_EQ(Physics::Raycast({9.9999f, 1, 0}, k_down, 5).normal, k_up);
    EXPECT_FALSE(Physics::Raycast({10.0001f, 1, 0}, k_down, 5));
}

TEST_F(QueryTest, SlidingAlongAFloorDoesNotCatchOnItsSeams)
{
    Load(R"([{"position": [400, -0.5, 0], "components": [{"type": "BoxCollider", "size": [4, 1, 4]}]},
             {"position": [404, -0.5, 0], "components": [{"type": "BoxCollider", "size": [4, 1, 4]}]},
             {"position": [408, -0.5, 0], "components": [{"type": "MeshCollider", "size": [4, 1, 4]}]}])");
    // The capsule's lowest point is at y = 0, so it touches the floor all the way from 400 to 409,
    // over the seams at 402 and 406.
    EXPECT_FALSE(Physics::CapsuleCast({400, 0.5f, 0}, {400, 1.5f, 0}, 0.5f, k_right, 9));
}

TEST_F(QueryTest, QueriesAndBoundsSeeEveryChangeAtOnce)
{
    Load(R"([{"name": "Lift", "children": [{"name": "Deck", "components": [{"type": "BoxCollider"}]}]}])");
    BoxCollider& deck = Get<BoxCollider>("/Lift/Deck");
    const auto expectTop = [&](float height) {
        EXPECT_EQ(Physics::Raycast({0, 4, 0}, k_down, 4, {.triggers = Triggers::Ignore}).point.y, height);
        EXPECT_EQ(deck.bounds().center.y + deck.bounds().extents.y, height);
    };
    expectTop(0.5f);
    Get<Transform>("/Lift").position(k_up);
    expectTop(1.5f);
    // The scale doubles the half height to 1 about a centre at y = 1, so the top is at 2. Size 2
    // then makes the half height 2 and the top 3. The offset of -1 is doubled too, which puts the
    // centre at -1 and the top at 1.
    Get<Transform>("/Lift").localScale({1, 2, 1});
    expectTop(2);
    deck.size({1, 2, 1});
    expectTop(3);
    deck.center(k_down);
    expectTop(1);
    // With its local pose kept, the deck loses Lift's offset and scale. Of height 2 about the
    // origin, its top is at 1.
    deck.transform().SetParent(nullptr, Keep::LocalPose);
    deck.center(k_zero);
    expectTop(1);

    const auto seen = [](QueryFilter filter = {}) { return bool(Physics::Raycast({0, 4, 0}, k_down, 4, filter)); };
    deck.trigger(true);
    EXPECT_TRUE(seen());
    EXPECT_FALSE(seen({.triggers = Triggers::Ignore}));
    deck.trigger(false);
    deck.object().layer = k_ignoreRaycastLayer;
    EXPECT_FALSE(seen());
    EXPECT_TRUE(seen({LayerMask::All()}));
    deck.enabled(false);
    EXPECT_FALSE(seen({LayerMask::All()}));
}

TEST_F(QueryTest, CameraOnlyShapesAreSeenOnlyByQueriesThatAskForThemWhateverTheMask)
{
    Load(R"([{"name": "Leaves", "layer": 3, "components": [{"type": "BoxCollider"}]},
             {"name": "Crate", "position": [0, 3, 0], "components": [{"type": "BoxCollider"}, {"type": "RigidBody"}]}])");
    const auto seen = [](QueryFilter filter) { return bool(Physics::Raycast({0, 0, -4}, k_forward, 8, filter)); };
    // The default mask includes the layer of Leaves, so it is not the mask that hides them.
    EXPECT_EQ(LayerMask::Default().bits, ~0u & ~(1u << k_ignoreRaycastLayer));
    EXPECT_FALSE(seen({LayerMask::All()}));
    EXPECT_FALSE(seen({}));
    EXPECT_TRUE(seen({.cameraShapes = CameraShapes::Include}));
    // Asking for camera shapes does not override the mask: layer 4 alone still leaves them out.
    EXPECT_FALSE(seen({.layers = {1u << 4}, .cameraShapes = CameraShapes::Include}));
    // Nor does a body meet them: the crate falls through the leaves.
    StepSeconds(1.5);
    // Free fall for 1.5 s covers about 11 units, to y = -8. Held up by the leaves, the crate would
    // stay at 1.
    EXPECT_LT(Get<Transform>("/Crate").position().y, -1);
}

TEST_F(QueryTest, OverlapsComeInOrderOfEnablingAndFillNoMoreThanTheBuffer)
{
    Load(R"([{"name": "A", "position": [1, 0, 0], "components": [{"type": "SphereCollider", "trigger": true}]},
             {"name": "B", "position": [-1, 0, 0], "components": [{"type": "MeshCollider", "shape": "Cone"}]},
             {"name": "C", "position": [0, 0, 1], "components": [{"type": "CapsuleCollider"}]},
             {"name": "D", "position": [1.4, 0, 1.4], "components": [{"type": "BoxCollider"}]}])");
    // The nearest corner of D, at (0.9, 0.9), is 1.27 away, so D is out of reach.
    EXPECT_THAT(NamesOf(Physics::OverlapSphere(k_zero, 1)), ElementsAre("A", "B", "C"));

    std::array<Ref<Collider>, 2> found;
    // All four touch this capsule, but the buffer holds two, and those enabled first fill it.
    ASSERT_EQ(Physics::OverlapCapsule(k_left, k_right, 2, found), 2);
    EXPECT_THAT(NamesOf(found), ElementsAre("A", "B"));
    // Turned by 45 degrees, the long axis of the box runs through D, while the others are centred
    // about 0.71 to the side of it.
    ASSERT_EQ(Physics::OverlapBox(k_zero, {0.1f, 1, 3}, FromEuler({0, 45, 0}), found), 1);
    EXPECT_EQ(found[0]->object().name, "D");
}

TEST_F(QueryTest, AMeshPushesOutThroughItsFaceAndKnowsItsClosestPoint)
{
    Load(R"([{"name": "Ramp", "components": [{"type": "MeshCollider", "shape": "Ramp", "size": [8, 8, 8]}]},
             {"name": "Ball", "components": [{"type": "SphereCollider"}]}])");
    const Collider &ramp = Get<Collider>("/Ramp"), &ball = Get<Collider>("/Ball");
    const Vec3 outward = Normalized(Vec3(0, 1, -1));

    // The ball's centre is put 0.2 outside the sloping face, which passes through the origin. Its
    // radius is 0.5, so 0.3 is left to push. The pose passed in counts, not that of the object in
    // the scene.
    const auto out = Physics::ComputePenetration(ball, outward * 0.2f, k_noRotation, ramp, k_zero, k_noRotation);
    ASSERT_TRUE(out);
    EXPECT_THAT(out->direction * out->distance, IsNear(outward * 0.3f));
    EXPECT_THAT(ramp.ClosestPoint(outward * 30.0f), IsNear(k_zero));
    EXPECT_THAT(ball.ClosestPoint({0, 3, 0}), IsNear({0, 0.5f, 0}));
    // A point inside the collider is its own closest point.
    EXPECT_EQ(ball.ClosestPoint({0, 0.1f, 0}), Vec3(0, 0.1f, 0));
}

TEST_F(QueryTest, NonsenseHitsNothingAndAnEndlessRayStillHits)
{
    Load(R"([{"components": [{"type": "BoxCollider"}]}])");
    EXPECT_FALSE(Physics::Raycast(k_up, k_zero, 5));
    EXPECT_FALSE(Physics::Raycast(k_up, k_down, -5));
    EXPECT_FALSE(Physics::SphereCast(Vec3(NAN), 1, k_down, 5));
    EXPECT_THAT(Physics::OverlapSphere(Vec3(NAN), 1), testing::IsEmpty());
    // The direction's length of 7 must not change the distance, which is in world units: from y =
    // 1 to the top at 0.5.
    EXPECT_EQ(Physics::Raycast(k_up, k_down * 7.0f, INFINITY).distance, 0.5f);
}

TEST_F(QueryTest, NothingIsLostWhileCollidersComeMoveAndGo)
{
    Random random(3);
    const auto somewhere = [&] { return Vec3(random.Range(-8.0f, 8.0f), 0, random.Range(-8.0f, 8.0f)); };
    std::vector<Ref<Collider>> balls;
    for (int round = 0; round < 2000; ++round) {
        if (round % 5 == 0) {
            balls.emplace_back(SceneObject::Create().AddComponent<SphereCollider>());
            balls.back()->transform().position(somewhere());
        }
        Collider& changed = *balls[random.Range(0, static_cast<int>(balls.size()))];
        switch (random.Range(0, 8)) {
        case 0:
            changed.enabled(!changed.enabled());
            break;
        case 1:
            changed.trigger(!changed.trigger());
            break;
        case 2:
            // One ball has to stay, because the draw above needs a list that is not empty.
            if (balls.size() > 1) {
                Destroy(changed.object());
                // Moving a collider between Destroy and the next Step must not bring it back into
                // the queries. After that Step the reference `changed` may no longer be used.
                changed.transform().position(somewhere());
                Step();
                std::erase_if(balls, [](const Ref<Collider>& ball) { return !ball; });
            }
            break;
        default:
            changed.transform().position(somewhere());
        }
        // Two rounds in three skip the query, so several changes can pile up before the next one.
        if (round % 3 != 0)
            continue;

        const Vec3 center = somewhere();
        const float radius = random.Range(0.5f, 4.0f);
        // The expected answer, found without the physics: triggers count, disabled balls do not,
        // and merely touching is not enough.
        const auto touches = [&](const Ref<Collider>& ball) {
            return ball->enabled() && Distance(ball->transform().position(), center) < radius + 0.5f;
        };
        ASSERT_EQ(std::ssize(Physics::OverlapSphere(center, radius)), std::ranges::count_if(balls, touches)) << round;
    }
}
