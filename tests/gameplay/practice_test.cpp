/*
 * Plays the real practice level instead of a made-up one, to check that its objects work together:
 * pausing, spikes and respawn, the crate, and a long run of random input. The input sequence is
 * the same in each run, so a failure can be repeated.
 */
#include "engine/audio/audio_source.h"
#include "gameplay/game/level_pauser.h"
#include "gameplay/hero_fixture.h"

#include <random>

namespace {

class Practice : public HeroTest {
protected:
    Practice()
    {
        LoadNamed("Practice");
        StepSeconds(1.1);
    }
};

TEST_F(Practice, APauseHoldsTheHeroAndItsSounds)
{
    const AudioSource& voice = Get<AudioSource>("/Hero");
    Tap("Jump");
    Step(2);
    Tap("Pause");
    ASSERT_TRUE(LevelPauser::instance()->paused());
    const Vec3 held = heroPosition();
    StepSeconds(2);
    // Two seconds would be enough to finish the jump, so an unmoved hero was held in mid-air.
    EXPECT_THAT(heroPosition(), IsNear(held));
    EXPECT_FALSE(voice.playing());

    Tap("Pause");
    // Playing again straight away means that the sound was suspended, not ended.
    EXPECT_TRUE(voice.playing());
}

TEST_F(Practice, TheSpikesHurtAndKillAndTheHeroComesBack)
{
    const auto headForSpikes = [] {
        // Aims anew each time the wait asks, because every hit knocks the hero off its course.
        const Vec3 way = Normalized(Get<Transform>("/Spikes").position() - heroPosition());
        Hold("Movement", {way.x, way.z});
        return state() == "Die";
    };
    ASSERT_TRUE(StepUntil(headForSpikes, 20));
    Release("Movement");
    ASSERT_TRUE(Reaches("Idle"));
    EXPECT_EQ(hero().health().current(), 3);
}

// Thrown standing still, the crate has no speed: it must come down in front of the hero, not on its head.
TEST_F(Practice, AStandingThrowSetsTheCrateDownClearOfTheHero)
{
    const Transform& crate = Get<Transform>("/Crate");
    hero().transform().position(crate.position() + Vec3(0, 0.51f, -1.2f));
    StepSeconds(0.5);
    const Vec3 stand = heroPosition();
    Tap("PickAndDrop");
    ASSERT_TRUE(hero().holding());
    StepSeconds(0.5);
    Tap("PickAndDrop");
    ASSERT_FALSE(hero().holding());
    // A crate coming down on the hero would push it lower for a moment, which the final position
    // alone could miss.
    float lowest = stand.y;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        lowest = std::min(lowest, heroPosition().y);
    }
    EXPECT_NEAR(lowest, stand.y, 0.02);
    EXPECT_THAT(heroPosition(), IsNear(stand, 0.02f));
    const Vec3 apart = crate.position() - heroPosition();
    // Measured level, so that height does not count as distance.
    EXPECT_GT(Length(Vec3(apart.x, 0, apart.z)), 1);
}

TEST_F(Practice, AMinuteOfButtonMashingLogsNothingAndStaysAboveTheSeabed)
{
    constexpr std::array k_buttons{"Jump", "Run", "Crouch", "Stomp", "Spin", "Dash", "AirDive", "Glide", "PickAndDrop"};
    std::mt19937 random(1);
    // The cast comes before the subtraction: the remainder is unsigned, and 0 - 1 would wrap
    // round. The results are -1, 0 and 1.
    const auto tilt = [&] { return static_cast<float>(random() % 3) - 1; };
    for (int move = 0; move < 300; ++move) {
        const char* button = k_buttons[random() % k_buttons.size()];
        // Braces fix the order of the two calls, left to right, which keeps the sequence the same
        // with any compiler.
        Hold("Movement", Vec2{tilt(), tilt()});
        Hold(button);
        StepSeconds(0.2);
        Release(button);
        ASSERT_GT(heroPosition().y, -8);
    }
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

} // namespace
