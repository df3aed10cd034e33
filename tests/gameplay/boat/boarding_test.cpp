#include "boat_fixture.h"
#include "gameplay/boat/boat_minimap.h"

namespace {

TEST_F(BoatTest, TheHeroBoardsDrivesAndLeavesByKeys)
{
    LoadBay();
    EXPECT_TRUE(body().kinematic());
    EXPECT_TRUE(Get<BoxCollider>("/Sea").trigger());
    EXPECT_FALSE(shown("/Boat/AboardOnly"));
    StepSeconds(1.2);

    WalkAboard();
    EXPECT_EQ(hero().transform().localPosition(), Vec3(-0.88f, 1.19f, -2.15f));
    EXPECT_FALSE(hero().GetComponent<EntityController>()->enabled());
    EXPECT_FALSE(body().kinematic());
    EXPECT_FALSE(Get<BoxCollider>("/Sea").trigger());
    EXPECT_FALSE(shown("/Level/HUD"));
    EXPECT_FALSE(shown("/HeroCamera"));
    EXPECT_TRUE(shown("/Boat/Buttons/Leave"));
    EXPECT_FALSE(shown("/Boat/Buttons/Board"));
    EXPECT_EQ(Get<BoatMinimap>("/Minimap/Map").tracked, &hull());

    SetKey("W", true);
    StepSeconds(4);
    EXPECT_GT(boat().CurrentSpeed(), 60);
    EXPECT_LT(boat().CurrentSpeed(), 80);
    SetKey("D", true);
    const float heading = hull().eulerAngles().y;
    StepSeconds(1);
    EXPECT_NEAR(std::fmod(hull().eulerAngles().y - heading + 360, 360), 65, 8);
    SetKey("D", false);
    SetKey("W", false);
    StepSeconds(3);

    const Vec3 seat = hero().transform().position();
    PressBoardKey();
    EXPECT_FALSE(aboard());
    EXPECT_TRUE(body().kinematic());
    EXPECT_TRUE(Get<BoxCollider>("/Sea").trigger());
    EXPECT_TRUE(shown("/Level/HUD"));
    EXPECT_NEAR(Distance(hero().transform().position(), seat), 0, 0.5f);
    EXPECT_EQ(Get<BoatMinimap>("/Minimap/Map").tracked, &hero().transform());
    Hold("Movement", {0, 1});
    StepSeconds(2);
    EXPECT_GT(Distance(hero().transform().position(), seat), 2) << "the hero walks, or swims, again";

    // The level's clock ran on meanwhile, and the heads-up display shows it as it runs.
    const std::string shownTime = Get<Text>("/Level/HUD/Time/Value").text;
    StepSeconds(1);
    EXPECT_NE(Get<Text>("/Level/HUD/Time/Value").text, shownTime);
}

TEST_F(BoatTest, TheBoardButtonShowsOnlyWhenTheHeroComesAlongsideOnFoot)
{
    // Boarded from the pier, and left at once: the hero stands on the deck, and only stepping off it shows the button.
    LoadBay();
    StepSeconds(1.2);
    WalkAboard();
    StepSeconds(0.5);
    PressBoardKey();
    ASSERT_FALSE(aboard());
    EXPECT_FALSE(StepUntil([] { return shown("/Boat/Buttons/Board"); }, 1)) << "shown while the hero stands aboard";
    Hold("Movement", {1, 0});
    EXPECT_TRUE(StepUntil([] { return shown("/Boat/Buttons/Board"); }, 3)) << "not shown beside the boat";
    Release("Movement");

    // Boarded by a call from the shore during the level's start, whose end switches the hero's collider back on.
    Restart();
    LoadBay();
    hero().transform().position({0, 2.51f, -30});
    Call("/Boat/Hull/Boarding:BoatNstel.Boat_Mutq");
    EXPECT_FALSE(StepUntil([] { return shown("/Boat/Buttons/Board"); }, 2)) << "shown beside the leave button";
    EXPECT_TRUE(shown("/Boat/Buttons/Leave"));
    PressBoardKey();
    EXPECT_FALSE(StepUntil([] { return shown("/Boat/Buttons/Board"); }, 1)) << "shown as the hero leaves";
}

} // namespace
