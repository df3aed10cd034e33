/*
 * Plays sounds through a host::Mixer into a loopback device, whose output the tests read back as
 * samples. For each frame the world steps, the mixer takes what AudioScene hears, and the device
 * renders that frame's share of sound. Two further suites use the plain world: one for a mixer
 * without a device, one for clips that are made ready before they play.
 */
#include "host/sound/mixer.h"

#include "engine/audio/audio_scene.h"
#include "engine/audio/synthesizer.h"
#include "support/world_fixture.h"

#include <thread>

using namespace engine;

namespace {

// Levels between the two satisfy neither check, so a faint remnant cannot pass for sound or for
// silence.
constexpr float k_audible = 0.05f, k_silent = 0.001f;

class MixerTest : public WorldTest {
protected:
    MixerTest()
    {
        Load(R"({"assets": {"Hum": {"type": "AudioClip", "step": 0.5, "voices": [{}]}},
                 "objects": [{"components": [{"type": "Camera"}]},
                             {"name": "Bee", "components": [{"type": "AudioSource", "clip": "Hum"}]}]})");
    }

    /// Runs the game and the device side by side, and gives the left and right peaks of the last frame.
    Vec2 PeaksAfter(double seconds)
    {
        // Left and right samples alternate, for one frame's time. Each Render overwrites the last,
        // so a peak tells what sounds at the end of the period, not during it.
        std::vector<float> samples(2 * static_cast<size_t>(k_sampleRate / fps));
        for (int frame = 0; frame < seconds * fps; ++frame) {
            Step();
            m_mixer.Update(Service<AudioScene>().Listen());
            m_loopback.Render(samples);
        }
        Vec2 peaks;
        for (size_t i = 0; i < samples.size(); i += 2)
            peaks = glm::max(peaks, glm::abs(Vec2(samples[i], samples[i + 1])));
        return peaks;
    }

private:
    // The order of these three matters: the reference is taken while m_opened still owns the
    // device, and only then does the mixer take it over. The mixer keeps the device alive for
    // m_loopback.
    std::unique_ptr<host::SoundDevice> m_opened = host::SoundDevice::OpenLoopback();
    host::SoundDevice& m_loopback = *m_opened;
    host::Mixer m_mixer{std::move(m_opened)};
};

using SilentMixerTest = WorldTest;
using MixerReadiness = WorldTest;

} // namespace

TEST_F(MixerTest, AClipIsHeardWhileItPlaysAndAtNoOtherTime)
{
    AudioSource& source = Get<AudioSource>("/Bee");
    EXPECT_LT(PeaksAfter(0.1).x, k_silent);
    source.Play();
    EXPECT_GT(PeaksAfter(0.1).x, k_audible);
    source.Pause();
    // The pause outlasts the clip. If it used up playing time, nothing would be left to hear after
    // Resume.
    EXPECT_LT(PeaksAfter(1).x, k_silent);
    source.Resume();
    EXPECT_GT(PeaksAfter(0.2).x, k_audible);
    // By now 0.1 + 0.2 + 0.5 = 0.8 s have been played, past the clip's end. The loop below is
    // therefore heard at 2 s only if it repeats.
    EXPECT_LT(PeaksAfter(0.5).x, k_silent);

    source.loop = true;
    source.Play();
    EXPECT_GT(PeaksAfter(2).x, k_audible);
    // `source` must not be used after this.
    Destroy(source.object());
    EXPECT_LT(PeaksAfter(0.2).x, k_silent);
}

TEST_F(MixerTest, ASoundOnTheRightIsLouderOnTheRight)
{
    AudioSource& source = Get<AudioSource>("/Bee");
    source.spatialBlend = 1;
    source.transform().position({4, 0, 0});
    source.Play();
    const Vec2 peaks = PeaksAfter(0.2);
    // x is the left peak and y the right. The added k_audible makes the test fail on silence,
    // where 0 > 2 * 0 would anyway not show a sound that is merely faint.
    EXPECT_GT(peaks.y, 2 * peaks.x + k_audible);
}

TEST_F(SilentMixerTest, WithoutADeviceThereIsOneWarningAndTheGameGoesOn)
{
    host::Mixer mixer(nullptr);
    const Sounding sounding{.id = 1, .score = std::make_shared<Score>(Score{{Voice()}})};
    // The second Update has nothing to play; neither it nor the first may add another warning.
    mixer.Update({&sounding, 1});
    mixer.Update({});
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("silent")));
}

TEST_F(MixerReadiness, ALoadedClipIsSynthesisedBeforeItFirstPlays)
{
    // A tune of some 25 seconds, which takes a good part of a frame to make. Nothing plays it yet.
    Load(R"([{"components": [{"type": "Camera"}]},
             {"name": "Band", "components": [{"type": "AudioSource", "clip": "sounds/MusicSea", "loop": true}]}])");
    host::Mixer mixer(host::SoundDevice::OpenLoopback());
    // Ends as soon as a recording exists, and gives up after 1000 sleeps of 10 ms, some 10 s. Play
    // is never called, so loading alone must bring it about.
    for (int tries = 0; mixer.recordings() == 0 && tries < 1000; ++tries) {
        Step();
        mixer.Update(Service<AudioScene>().Listen());
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(mixer.recordings(), 1u);
}
