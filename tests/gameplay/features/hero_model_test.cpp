/*
 * Buys and picks a gorilla through the preferences, loads a level, and checks which model under
 * the hero is active. Walking and then spinning must reach the animator and the trail of that
 * model. The preferences are set before Load, so the hero finds them when its scene begins.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/trail.h"
#include "engine/storage/preferences.h"
#include "gameplay/hero_fixture.h"
#include "gameplay/player/presentation/player_spin_trail.h"

namespace {

using ChosenGorilla = HeroTest;

TEST_F(ChosenGorilla, TheHeroWearsTheGorillaBoughtAndTheAnimationDrivesThatOne)
{
    // "BoughtVruk3" counts the models from 1 and "Vruk" from 0, so 3 and 2 both mean the snow
    // gorilla.
    Service<Preferences>().SetInt("BoughtVruk3", 1);
    Service<Preferences>().SetInt("Vruk", 2);
    Load(R"([{"template": "Game"}, {"template": "Level"}, {"template": "Hero", "position": [0, 1.01, 0]},
             {"template": "terrain/Block", "position": [0, -0.5, 0], "scale": [40, 1, 40]}])");
    StepSeconds(1.5); // The level lets the hero go after a second.
    const auto model = [](std::string_view name) { return Find(std::string("/Hero/Skin/Lean/") + std::string(name)); };
    EXPECT_FALSE(model("Gorilla")->active());
    EXPECT_FALSE(model("GoldenGorilla")->active());
    EXPECT_TRUE(model("SnowGorilla")->active());

    Hold("Movement", {0, 1});
    ASSERT_TRUE(Reaches("Walk"));
    Step();
    EXPECT_EQ(model("SnowGorilla")->GetComponent<Animator>()->parameter("State"), 1);
    // The hidden model keeps State 0 while the hero walks.
    EXPECT_EQ(model("Gorilla")->GetComponent<Animator>()->parameter("State"), 0);

    // The spin's trail is in the hand of the gorilla worn.
    Release("Movement");
    ASSERT_TRUE(Reaches("Idle"));
    Tap("Spin");
    Step(5);
    const Ref<Trail> trail = FindComponent<PlayerSpinTrail>()->GetComponent<Trail>();
    EXPECT_TRUE(trail->enabled());
    EXPECT_EQ(trail->transform().parent()->GetComponentInParent<Animator>(),
              model("SnowGorilla")->GetComponent<Animator>());
}

} // namespace
