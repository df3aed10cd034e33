/*
 * Checks sound from the written note to what is heard. LoadSource gives the playback tests a
 * source with a one-second clip, which they time by stepping frames or sample through AudioScene.
 * Other tests call Melody and Synthesize directly and measure the samples, the last one for every
 * sound of the game.
 */
#include "engine/audio/audio_scene.h"
#include "engine/audio/melody.h"
#include "engine/audio/synthesizer.h"
#include "support/world_fixture.h"

using namespace engine;
using testing::ElementsAre;
using testing::FieldsAre;

namespace {

class AudioTest : public WorldTest {
protected:
    /// Its clip lasts one second.
    AudioSource& LoadSource()
    {
        // The release of 0 adds no tail, so the clip lasts exactly its one step.
        Load(R"({"assets": {"Hum": {"type": "AudioClip", "step": 1, "voices": [{"release": 0}]}},
                 "objects": [{"components": [{"type": "Camera"}]},
                             {"name": "Bee", "components": [{"type": "AudioSource", "clip": "Hum"}]}]})");
        return Get<AudioSource>("/Bee");
    }

    // Gives up after five seconds, so a result of 5 means that the source never fell silent.
    double SecondsUntilSilent(const AudioSource& source)
    {
        int frames = 0;
        for (; source.playing() && frames < 5 * fps; ++frames)
            Step();
        return frames / fps;
    }
};

} // namespace

TEST_F(AudioTest, ASourcePlaysForAsLongAsItsClipPitchAndPausesSay)
{
    AudioSource& source = LoadSource();
    source.Play();
    StepSeconds(0.25);
    source.Pause();
    StepSeconds(2);
    EXPECT_FALSE(source.playing());
    source.Play();
    // A quarter of a second was heard before the pause, and the two paused seconds do not count,
    // which leaves 0.75.
    EXPECT_NEAR(SecondsUntilSilent(source), 0.75, 0.04);

    source.loop = true;
    source.pitch = 2;
    // A one-shot ignores loop but not pitch: one second at double speed takes 0.5.
    source.PlayOneShot(source.clip);
    EXPECT_NEAR(SecondsUntilSilent(source), 0.5, 0.04);
    source.Play();
    EXPECT_EQ(SecondsUntilSilent(source), 5);
    source.object().active(false);
    EXPECT_FALSE(source.playing());
}

TEST_F(AudioTest, ASpatialSoundFadesWithDistanceAndComesFromItsSide)
{
    AudioSource& source = LoadSource();
    source.Play();
    // No frame is stepped here, so the clip cannot run out between measurements. A sound with a
    // gain of 0 is still listed, or front would have nothing to return.
    const auto heardFrom = [&](Vec3 position) {
        source.transform().position(position);
        return Service<AudioScene>().Listen().front();
    };
    EXPECT_EQ(heardFrom({500, 0, 0}).gain, 1);
    source.spatialBlend = 1;
    EXPECT_EQ(heardFrom({500, 0, 0}).gain, 0);
    EXPECT_NEAR(heardFrom({16, 0, 0}).gain, 0.45f, 0.05f);
    EXPECT_EQ(heardFrom({-4, 0, 0}).pan, -1);
}

TEST_F(AudioTest, AMissingClipPlaysNothingButAWrongNoteIsRefused)
{
    Load(R"([{"name": "Bee", "components": [{"type": "AudioSource", "clip": "Lost", "playOnEnable": true}]}])");
    EXPECT_FALSE(Get<AudioSource>("/Bee").playing());
    EXPECT_THAT(TryLoad(R"({"assets": {"Hum": {"type": "AudioClip", "voices": [{"notes": "C4 H2"}]}}, "objects": []})"),
                ElementsAre(testing::HasSubstr("H2")));
}

TEST_F(AudioTest, NotesAreReadAndSoundAtTheirPitch)
{
    // The fields are frequency, start and length, the last two in steps. The dash stretches the
    // chord to 2, the bar takes no time and the rest lasts 2, so the plain 100 Hz starts at 4.
    EXPECT_THAT(Melody::Parse("A3+A5 - | .:2 100:0.5").notes,
                ElementsAre(FieldsAre(220, 0, 2), FieldsAre(880, 0, 2), FieldsAre(100, 4, 0.5)));

    const std::vector<float> samples = Synthesize({.voices = {{.notes = "C5", .release = 0}}, .step = 1});
    int cycles = 0;
    // Each cycle rises through zero once, so over one second the count is the frequency: C5 is
    // about 523 Hz.
    for (size_t i = 1; i < samples.size(); ++i)
        cycles += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(cycles, 523, 1);
}

TEST_F(AudioTest, EveryClipOfTheGameIsAudibleAndEveryLoopJoinsWithoutAClick)
{
    // Every entry in the folder is taken for a clip and loaded by its stem, so a new sound is
    // covered without a change here.
    for (const auto& file : std::filesystem::directory_iterator(TRELLWICK_SOURCE_DIR "/content/assets/sounds")) {
        SCOPED_TRACE(file.path());
        Load(fmt::format(R"([{{"name": "Bee", "components": [{{"type": "AudioSource", "clip": "sounds/{}"}}]}}])",
                         file.path().stem().string()));
        const AudioClip& clip = *Get<AudioSource>("/Bee").clip;
        const std::vector<float> samples = Synthesize(clip);
        float peak = 0, steepest = 0;
        for (size_t i = 1; i < samples.size(); ++i) {
            peak = std::max(peak, std::abs(samples[i]));
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
        }
        EXPECT_GT(peak, 0.05f);
        // A loop goes from its last sample to its first, and that jump may be no greater than the
        // steepest within the clip. Other clips only have to end near the level they began at.
        EXPECT_LE(std::abs(samples.front() - samples.back()), clip.loop ? steepest : 0.02f);
    }
}
