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
    EXPECT_THAT(heroPosition(), IsNear(held));
    EXPECT_FALSE(voice.playing());

    Tap("Pause");
    EXPECT_TRUE(voice.playing());
}

TEST_F(Practice, TheSpikesHurtAndKillAndTheHeroComesBack)
{
    const auto headForSpikes = [] {
        const Vec3 way = Normalized(Get<Transform>("/Spikes").position() - heroPosition());
        Hold("Movement", {way.x, way.z});
        return state() == "Die";
    };
    ASSERT_TRUE(StepUntil(headForSpikes, 20));
    Release("Movement");
    ASSERT_TRUE(Reaches("Idle"));
    EXPECT_EQ(hero().health().current(), 3);
}

TEST_F(Practice, AMinuteOfButtonMashingLogsNothingAndStaysAboveTheSeabed)
{
    constexpr std::array k_buttons{"Jump", "Run", "Crouch", "Stomp", "Spin", "Dash", "AirDive", "Glide", "PickAndDrop"};
    std::mt19937 random(1);
    const auto tilt = [&] { return static_cast<float>(random() % 3) - 1; };
    for (int move = 0; move < 300; ++move) {
        const char* button = k_buttons[random() % k_buttons.size()];
        Hold("Movement", Vec2{tilt(), tilt()});
        Hold(button);
        StepSeconds(0.2);
        Release(button);
        ASSERT_GT(heroPosition().y, -8);
    }
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

} // namespace
