#include "engine/scene/lookups.h"
#include "gameplay/game/game.h"
#include "gameplay/game/level_score.h"
#include "gameplay/hero_fixture.h"
#include "gameplay/props/checkpoint.h"

namespace {

class Course : public HeroTest {
protected:
    Course()
    {
        LoadNamed("Level1");
        StepSeconds(1.1);
    }
};

// The pole's sign teaches its leap: from the pole's top, where its star is, jumping off the way the hero came lands
// on the cliff.
TEST_F(Course, ALeapOffThePolesTopLandsOnTheCliffItStandsOn)
{
    const Vec3 pole = Get<Transform>("/Pole").position();
    const Transform& cliff = Get<Transform>("/Cliff");
    const float cliffTop = cliff.position().y + cliff.localScale().y / 2;
    const float cliffEdge = cliff.position().z - cliff.localScale().z / 2;
    hero().transform().position({pole.x, cliffTop + 1, pole.z - 3});
    Hold("Movement", {0, 1});
    Hold("Jump");
    ASSERT_TRUE(Reaches("PoleClimbing"));
    Release("Jump");
    ASSERT_TRUE(StepUntil([]() -> bool { return Get<LevelScore>("/Level").stars()[0]; }, 8))
        << "the top's star is not taken, at " << testing::PrintToString(heroPosition()) << " in " << state();
    StepSeconds(0.5);
    Release("Movement");
    Hold("Jump");
    ASSERT_TRUE(Reaches("Fall", 0.1));
    Release("Jump");
    ASSERT_TRUE(StepUntil([] { return hero().isGrounded(); }, 4));
    StepSeconds(0.5);
    EXPECT_GT(heroPosition().y, cliffTop) << "off the cliff";
    EXPECT_GT(heroPosition().z, cliffEdge + 2) << "on the brink";
}

// Knocked off the lawn by its chaser, the hero must come back where the beetle cannot strike again before the
// player has control: standing still from then on costs no further life.
TEST_F(Course, TheChasersKnockOffTheLawnCostsOneLifeAndNoMore)
{
    const Transform& lawn = Get<Transform>("/Lawn");
    const float lawnTop = lawn.position().y + lawn.localScale().y / 2;
    for (const Ref<Checkpoint>& checkpoint : FindComponents<Checkpoint>()) {
        const Vec3 place = checkpoint->transform().position();
        if (place.y < lawnTop + 0.1f && place.z < lawn.position().z + lawn.localScale().z / 2) {
            hero().transform().position(checkpoint->respawn->position());
            Step(3);
        }
    }
    const Vec3 chaser = Get<Transform>("/Chaser/Body").position();
    hero().transform().position({chaser.x - 2.5f, lawnTop + 1.01f, lawn.position().z - lawn.localScale().z / 2 + 1});
    const int retries = Get<Game>("/Game").retries();
    StepSeconds(1000 / 60.0);
    EXPECT_GE(Get<Game>("/Game").retries(), retries - 1);
    EXPECT_NE(state(), "Die");
}

// A running jump off the tower's far edge with the glide held takes the glide's star and both of its coins.
TEST_F(Course, OneGlideFromTheTowerTakesItsStarAndCoins)
{
    const Transform& tower = Get<Transform>("/Tower");
    const float top = tower.position().y + tower.localScale().y / 2;
    hero().transform().position({tower.position().x, top + 1.01f, tower.position().z - 1});
    StepSeconds(0.5);
    const int coins = Get<LevelScore>("/Level").coins();
    Hold("Run");
    Hold("Movement", {0, 1});
    ASSERT_TRUE(StepUntil([&] { return heroPosition().z > tower.position().z + tower.localScale().z / 2 - 0.8f; }, 3));
    Hold("Jump");
    StepSeconds(0.35);
    Release("Jump");
    Hold("Glide");
    ASSERT_TRUE(StepUntil([] { return hero().isGrounded() || heroPosition().y < 9; }, 10));
    EXPECT_TRUE(Get<LevelScore>("/Level").stars()[2]);
    EXPECT_EQ(Get<LevelScore>("/Level").coins() - coins, 2);
}

} // namespace
