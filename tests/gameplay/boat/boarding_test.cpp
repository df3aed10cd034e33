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
}

} // namespace
