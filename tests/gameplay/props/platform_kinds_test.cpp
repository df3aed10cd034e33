/*
 * Checks how moving, rotating, falling and grid platforms keep their timing and what they do to a
 * hero on, under or beside them. LoadPlatform builds the usual scene, with the platform named P at
 * a height of 10, and passes on settings that differ from the template's. The tests then step to
 * chosen moments of the platform's cycle. Those moments are tied to its waits and speed, so a
 * change to a template's timing moves them all.
 */
#include "gameplay/hero_fixture.h"
#include "gameplay/props/falling_platform.h"

namespace {

class PlatformKinds : public HeroTest {
protected:
    /// The platform's top is at a height of 10, and the hero stands on it unless told otherwise.
    void LoadPlatform(std::string_view kind, std::string_view set = {}, Vec3 heroAt = {0, 11.01f, 0})
    {
        // The text in set lands between braces already written here, so callers pass bare JSON
        // members without braces of their own.
        LoadHero(fmt::format(R"({{"name": "P", "template": "platforms/{}", "position": [0, 10, 0], "set": {{{}}}}})",
                             kind, set),
                 heroAt);
    }
};

TEST_F(PlatformKinds, AMovingOneCarriesTheHeroAndRestsAtEachEnd)
{
    LoadPlatform("Moving", R"("B:Transform.localPosition": [0, 3.6, 4.8])");
    // The path is 6 units long, from 3.6 up and 4.8 along. The checks at 0.9, 2, 3.5 and 6.5 s
    // find the hero at the start, half way, at the far end and back again, which fits a wait of 1
    // s at each end and a speed of 3 units a second.
    StepSeconds(0.9);
    EXPECT_THAT(heroPosition(), IsNear({0, 11, 0}, 0.05f));
    StepSeconds(1.1);
    EXPECT_THAT(heroPosition(), IsNear({0, 12.8f, 2.4f}, 0.15f));
    StepSeconds(1.5);
    EXPECT_THAT(heroPosition(), IsNear({0, 14.6f, 4.8f}, 0.05f));
    StepSeconds(3);
    EXPECT_THAT(heroPosition(), IsNear({0, 11, 0}, 0.05f));
    EXPECT_EQ(state(), "Idle");
}

TEST_F(PlatformKinds, AMovingLedgeTakesTheHangingHeroAlong)
{
    LoadPlatform("Moving", R"("B:Transform.localPosition": [6, 0, 0])", {0, 9.5f, -2.55f});
    // The limit of 0.8 s has the hero hanging before the platform first sets off, so it is carried
    // along the whole 6 units.
    ASSERT_TRUE(Reaches("LedgeHanging", 0.8));
    StepSeconds(3.3);
    EXPECT_EQ(state(), "LedgeHanging");
    EXPECT_NEAR(heroPosition().x, 6, 0.05);
}

TEST_F(PlatformKinds, AMovingOneTurnsWithItsProgressOrAtItsOwnRate)
{
    // The whole turn is 90 degrees. Interpolate ties it to the distance covered, so the deck shows
    // 45 half way along, at z 4. LookAt turns at a rate of its own and has finished by then.
    for (const auto& [mode, halfWay] : {std::pair{"Interpolate", 45}, {"LookAt", 90}}) {
        LoadPlatform("Moving", fmt::format(R"("B:Transform.localEulerAngles": [0, 90, 0],
            "Deck:MovingPlatform.rotateToWaypoint": true, "Deck:MovingPlatform.rotationMode": "{}")",
                                           mode));
        const Transform& deck = Get<Transform>("/P/Deck");
        ASSERT_TRUE(StepUntil([&] { return deck.position().z >= 4; }));
        EXPECT_NEAR(deck.eulerAngles().y, halfWay, 1) << mode;
        EXPECT_NEAR(hero().transform().eulerAngles().y, halfWay, 1) << mode;
    }
}

TEST_F(PlatformKinds, AMovingOneWithoutAPathIsRefused)
{
    // ElementsAre with a single matcher also demands that this is the only error reported.
    EXPECT_THAT(TryLoad(R"([{"name": "P", "components": [{"type": "WaypointManager"}, {"type": "MovingPlatform"}]}])"),
                testing::ElementsAre(testing::HasSubstr("at least one waypoint")));
}

TEST_F(PlatformKinds, ARotatingOneCarriesTheHeroRound)
{
    // At 90 degrees a second, one second takes a hero that stands 3 units out along z to 3 units
    // out along x.
    LoadPlatform("Rotating", R"(".:RotatingPlatform.rotation": [0, 90, 0])", {0, 11.01f, 3});
    StepSeconds(1);
    EXPECT_THAT(heroPosition(), IsNear({3, 11, 0}, 0.15f));
    EXPECT_NEAR(hero().transform().eulerAngles().y, 90, 2);
}

TEST_F(PlatformKinds, AFallingOneShakesWaitsOutAPauseDropsTheHeroAndReturns)
{
    LoadPlatform("Falling");
    const FallingPlatform& platform = Get<FallingPlatform>("/P");
    StepSeconds(0.5);
    EXPECT_TRUE(platform.activated() && !platform.shaking());
    StepSeconds(0.3);
    // Paused at 0.8 s for 2 s of steps. If the platform's clock ran on, it would be falling at the
    // next check, which comes at 1.1 s of unpaused time.
    Time::timeScale(0);
    StepSeconds(2);
    Time::timeScale(1);
    StepSeconds(0.3);
    EXPECT_TRUE(platform.shaking() && hero().isGrounded());
    EXPECT_NEAR(heroPosition().y, platform.transform().position().y + 1, 0.03);

    StepSeconds(0.3);
    EXPECT_TRUE(platform.falling());
    EXPECT_GT(heroPosition().y, platform.transform().position().y + 3) << "the fall must not drag its rider down";

    StepSeconds(3);
    EXPECT_FALSE(platform.activated());
    EXPECT_THAT(platform.transform().position(), IsNear({0, 10, 0}));
    EXPECT_NEAR(heroPosition().y, 1, 0.05);
}

TEST_F(PlatformKinds, AFallingOneIgnoresATouchOnItsSideAndLiftsAHeroInItsWay)
{
    LoadHero(R"({"name": "P", "template": "platforms/Falling", "position": [0, 1.2, 3]})");
    FallingPlatform& platform = Get<FallingPlatform>("/P");
    Hold("Movement", {0, 1});
    StepSeconds(1);
    EXPECT_NEAR(heroPosition().z, 1, 0.05);
    EXPECT_FALSE(platform.activated());

    // The side touch did not set the platform off, so the test makes it fall. That clears the way
    // for the hero, who is still walking, and the platform then comes back to y 1.2 underneath it.
    // The hero's centre has to end 1 above that, at 2.2.
    platform.Fall();
    ASSERT_TRUE(StepUntil([] { return heroPosition().z > 2; }));
    Release("Movement");
    ASSERT_TRUE(StepUntil([&] { return !platform.falling(); }));
    EXPECT_NEAR(heroPosition().y, 2.2, 0.02);
}

TEST_F(PlatformKinds, AGridOneFlipsAtEachJump)
{
    LoadPlatform("Grid", {}, {0, 1.01f, 0});
    // The hero jumps on the ground, far below the platform, so the flip needs no contact. The
    // first jump turns the hinge upside down and the second turns it back. A quarter of a second
    // in, it stands about on edge, with the y of its up vector near 0.
    for (const Vec3& up : {k_down, k_up}) {
        Tap("Jump");
        StepSeconds(0.25);
        EXPECT_NEAR(Get<Transform>("/P/Hinge").up().y, 0, 0.3);
        StepSeconds(1);
        EXPECT_THAT(Get<Transform>("/P/Hinge").up(), IsNear(up));
    }
}

} // namespace
