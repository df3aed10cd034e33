#include "gameplay/game/level_score.h"
#include "gameplay/hero_fixture.h"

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

} // namespace
