/*
 * Checks that stars count only after their ghosting, and that a star from a consolidated run is
 * gone when the level loads again. The scene is provided under a name so that it can be loaded
 * twice.
 */
#include "gameplay/game/level_score.h"
#include "gameplay/hero_fixture.h"

namespace {

using Stars = HeroTest;

TEST_F(Stars, AreScoredOnceTheyStopGhostingAndStayAwayAfterAFinishedRun)
{
    ProvideScene("Level0", R"([{"template": "Game"}, {"name": "Level", "template": "Level"},
        {"name": "Hero", "template": "Hero"},
        {"name": "Second", "template": "props/Star", "set": {".:Star.index": 1}},
        {"name": "Stray", "template": "props/Star", "set": {".:Star.index": 7}},
        {"name": "Far", "template": "props/Star", "position": [50, 0, 0]}])");
    LoadNamed("Level0");
    StepSeconds(0.3);
    EXPECT_THAT(LevelScore::instance()->stars(), testing::ElementsAre(false, false, false));
    StepSeconds(1);
    // Stray is collected too, but its index of 7 lies beyond the three slots and marks none of
    // them.
    EXPECT_THAT(LevelScore::instance()->stars(), testing::ElementsAre(false, true, false));
    EXPECT_FALSE(Find("/Stray/Model")->active());

    LevelScore::instance()->Consolidate();
    LoadNamed("Level0");
    Step();
    EXPECT_FALSE(Find("/Second")->active());
    EXPECT_TRUE(Find("/Far")->active());
}

} // namespace
