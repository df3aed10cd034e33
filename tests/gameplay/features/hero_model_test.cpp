#include "engine/animation/animator.h"
#include "engine/storage/preferences.h"
#include "gameplay/hero_fixture.h"

namespace {

using ChosenGorilla = HeroTest;

// The level starts the hero after a second.

TEST_F(ChosenGorilla, TheHeroWearsTheGorillaBoughtAndTheAnimationDrivesThatOne)
{
    Service<Preferences>().SetInt("BoughtVruk3", 1);
    Service<Preferences>().SetInt("Vruk", 2);
    Load(R"([{"template": "Game"}, {"template": "Level"}, {"template": "Hero", "position": [0, 1.01, 0]},
             {"template": "terrain/Block", "position": [0, -0.5, 0], "scale": [40, 1, 40]}])");
    StepSeconds(1.5);
    const auto model = [](std::string_view name) { return Find(std::string("/Hero/Skin/Lean/") + std::string(name)); };
    EXPECT_FALSE(model("Gorilla")->active());
    EXPECT_FALSE(model("GoldenGorilla")->active());
    EXPECT_TRUE(model("SnowGorilla")->active());

    Hold("Movement", {0, 1});
    ASSERT_TRUE(Reaches("Walk"));
    Step();
    EXPECT_EQ(model("SnowGorilla")->GetComponent<Animator>()->parameter("State"), 1);
    EXPECT_EQ(model("Gorilla")->GetComponent<Animator>()->parameter("State"), 0);
}

} // namespace
