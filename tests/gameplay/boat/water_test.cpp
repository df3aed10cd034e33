/*
 * Checks what happens to bodies that meet the sea, or miss it, in small scenes written inline as
 * JSON. The first test drops tagged wreckage, an untagged crate and a pickup on the same water,
 * and tells them apart by whether their colliders are switched off and whether they are later
 * removed. The second follows a missile that falls with nothing below it.
 */
#include "engine/physics/rigid_body.h"
#include "support/world_fixture.h"

using namespace engine;

namespace {

using WaterTest = WorldTest;

TEST_F(WaterTest, WreckageSinksThroughTheSurfaceAndOnlyFastPiecesSplash)
{
    // Without a boat to board, the sea stays solid.
    Load(R"([
        { "name": "Sea", "template": "boat/Sea", "scale": [60, 1, 60] },
        { "name": "Slow", "tag": "Collapsable", "position": [-5, 0.8, 0],
          "components": [{ "type": "BoxCollider" }, { "type": "RigidBody" }] },
        { "name": "Fast", "tag": "Enemy", "position": [5, 12, 0],
          "components": [{ "type": "BoxCollider" }, { "type": "RigidBody" }] },
        { "name": "Crate", "position": [0, 0.8, 5],
          "components": [{ "type": "BoxCollider" }, { "type": "RigidBody" }] },
        { "name": "Barrel", "template": "boat/FuelPickup", "position": [0, 0, 5] }])");
    ASSERT_TRUE(StepUntil([] { return !Get<Collider>("/Slow").enabled(); }, 2));
    // Has to come before the fast piece lands: both would leave an object of the same name, and a
    // fall from 12 up takes only about a second and a half.
    EXPECT_FALSE(Find("/Splash"));
    ASSERT_TRUE(StepUntil([] { return !Get<Collider>("/Fast").enabled(); }, 3));
    Step();
    EXPECT_TRUE(Find("/Splash"));
    StepSeconds(1.5);
    EXPECT_LT(Get<Transform>("/Slow").position().y, -1) << "sinking";
    StepSeconds(2);
    EXPECT_FALSE(Find("/Slow"));
    EXPECT_FALSE(Find("/Fast"));
    EXPECT_TRUE(Find("/Crate")) << "other things float on";
    EXPECT_TRUE(Find("/Barrel")) << "only the boat takes a pickup";
}

} // namespace

namespace {

TEST_F(WaterTest, AMissileThatMissesEverythingFallsForEver)
{
    // Missiles have no lifetime: one fired while the sea is open to swimmers, over no sea bed, never ends.
    Load(R"([{ "name": "Missile", "template": "boat/Missile", "position": [0, 10, 0] },
             { "name": "Sea", "template": "boat/Sea", "position": [5000, 0, 0] }])");
    Get<RigidBody>("/Missile").AddForce({0, 0, 120}, Push::Impulse);
    // Longer steps keep the half hour affordable: 18,000 of them in place of 108,000 at 60 a
    // second. Free fall for that long covers nearly 16 million metres, well past the limit below.
    fps = 10;
    StepSeconds(1800);
    const Vec3 position = Get<Transform>("/Missile").position();
    EXPECT_TRUE(IsFinite(position));
    EXPECT_LT(position.y, -1e6f);
    EXPECT_TRUE(IsFinite(Get<RigidBody>("/Missile").velocity()));
}

} // namespace
