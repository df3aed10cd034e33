/*
 * Checks props and volumes that move things: springs, conveyors, fans, water, mud, and ornaments
 * that turn and bob. The tests let the hero or a crate come under the force, then compare speed or
 * displacement with a value worked out beforehand. Several expected numbers follow from the
 * positions and sizes in the JSON, so changing a scene means working them out again.
 */
#include "gameplay/props/props_fixture.h"

using ForceTest = PropsTest;

TEST_F(ForceTest, ASpringLaunchesAFallingHeroAndAStompingOne)
{
    for (const bool stomp : {false, true}) {
        Restart();
        LoadHero(Prop("Spring", k_zero), {0, 6, 0});
        if (stomp)
            Tap("Stomp");
        // The hero moves downwards in both cases, so the first upward velocity marks the launch.
        // It must be about 25 whether the hero fell or stomped.
        ASSERT_TRUE(StepUntil([&] { return hero().velocity.y > 0; }, 3));
        EXPECT_NEAR(hero().velocity.y, 25, 1);
        EXPECT_EQ(state(), "Fall");
        EXPECT_EQ(hero().jumpCounter(), 1);
        EXPECT_TRUE(StepUntil([&] { return heroPosition().y > 7; }, 1));
    }
}

TEST_F(ForceTest, AConveyorCarriesTheHeroAndACrate)
{
    LoadHero(Prop("Conveyor", {0, 1, 4}) + "," + Prop("Crate", {0, 1.5f, 2}), {0, 2.01f, 0});
    StepSeconds(0.5);
    const Vec3 heroStart = heroPosition();
    const Vec3 crateStart = PositionOf("/Crate");
    // The start positions are taken before the pause, so any drift during it would add to the 3
    // units that the belt covers in the second that follows.
    PauseFor(1);
    StepSeconds(1);
    EXPECT_THAT(heroPosition() - heroStart, IsNear({0, 0, 3}, 0.1f));
    EXPECT_THAT(PositionOf("/Crate") - crateStart, IsNear({0, 0, 3}, 0.15f));
}

TEST_F(ForceTest, AFanLiftsAStandingHero)
{
    LoadHero(Prop("Fan", k_zero));
    EXPECT_TRUE(StepUntil([&] { return heroPosition().y > 7; }, 3));
}

TEST_F(ForceTest, ACrateSettlesAtTheDepthThatCarriesItsWeight)
{
    LoadHero(Prop("Crate", {20, 3.5f, 0}, R"(".:RigidBody.drag": 3)") + R"(,
        {"name": "Pool", "tag": "Volume/Water", "position": [20, 2, 0], "scale": [10, 4, 10],
         "components": [{"type": "BoxCollider", "trigger": true}]})");
    StepSeconds(6);
    // The water's surface is at 2 + 4 / 2 = 4. The crate's centre settles 9.81 / 40, about 0.245,
    // below that, at roughly 3.755.
    EXPECT_NEAR(PositionOf("/Crate").y, 4 - 9.81f / 40, 0.02f);
}

TEST_F(ForceTest, MudSlowsTheHeroUntilItIsOut)
{
    LoadHero(Prop("Mud", {0, 0, 10}));
    const auto speedAt = [&](float z) {
        // Steps on from wherever the hero is now, so the calls must come in order of rising z:
        // before the mud, in it, and beyond it.
        EXPECT_TRUE(StepUntil([&] { return heroPosition().z > z; }));
        return hero().velocity.z;
    };
    Hold("Movement", {0, 1});
    const float freeSpeed = speedAt(6);
    EXPECT_NEAR(speedAt(11), freeSpeed * 0.4f, 0.2f);
    EXPECT_NEAR(speedAt(20), freeSpeed, 0.2f);
}

TEST_F(ForceTest, AnOrnamentTurnsAndBobs)
{
    Load(R"([{"name": "Gem", "components": [{"type": "Rotator"}, {"type": "Floater"}]}])");
    StepSeconds(1.5);
    EXPECT_THAT(Get<Transform>("/Gem").forward(), IsNear(k_right, 0.01f));
    // After 1.5 s the height is 0.25 * (1 - cos 3), about 0.497, which is almost the top of the
    // bob at 0.5.
    EXPECT_NEAR(PositionOf("/Gem").y, 0.25f * (1 - std::cos(3.0f)), 0.01f);
}
