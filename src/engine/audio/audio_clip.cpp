/*
 * Declares the settings of voices and clips with their ranges and checks, and works out a clip's
 * score and duration on demand. The score is copied at the first call and the duration is measured
 * on that copy, so later changes to the clip's fields alter neither.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/melody.h"
#include "engine/audio/synthesizer.h"
#include "engine/content/declaration.h"

namespace engine {

void Voice::Declare(Declaration<Voice>& type)
{
    type.Setting("wave", &Voice::wave);
    type.Setting("notes", &Voice::notes)
        .Tooltip("A word a step: C4 F#5 Bb2, hertz, x (a hit), C4+E4 (a chord), . (a rest), - (hold), C4:3 (3 steps).");
    type.Setting("step", &Voice::step).Range(0).Tooltip("Seconds; 0 takes the clip's.");
    type.Setting("delay", &Voice::delay).Range(0);
    type.Setting("transpose", &Voice::transpose).Range(-96, 96);
    type.Setting("volume", &Voice::volume).Range(0);

    type.Heading("Envelope");
    type.Setting("attack", &Voice::attack).Range(0);
    type.Setting("decay", &Voice::decay).Range(0).Tooltip("Seconds to fall to the sustain level; 0 never falls.");
    type.Setting("sustain", &Voice::sustain).Range(0, 1);
    type.Setting("release", &Voice::release).Range(0);

    type.Heading("Colour");
    type.Setting("slide", &Voice::slide).Tooltip("Semitones over each note.");
    type.Setting("vibrato", &Voice::vibrato).Tooltip("Semitones.");
    type.Setting("tremolo", &Voice::tremolo).Range(0, 1);
    type.Setting("rate", &Voice::rate).Range(0).Tooltip("Of vibrato and tremolo, in hertz.");
    type.Setting("chorus", &Voice::chorus).Range(-12, 12).Tooltip("Semitones to a twin of each note.");
    type.Setting("ring", &Voice::ring).Tooltip("Strength of an overtone: 1 to 3 makes a mallet or a bell.");
    type.Setting("ringRatio", &Voice::ringRatio).Range(0);
    type.Setting("lowPass", &Voice::lowPass).Range(0).Tooltip("Hertz; 0 for none.");
    type.Setting("sweep", &Voice::sweep).Tooltip("Octaves by which lowPass glides over each note.");
    type.Setting("highPass", &Voice::highPass).Range(0).Tooltip("Hertz; 0 for none.");

    // Parse stops at the first word it cannot read, so a voice reports one bad word at a time.
    type.Check([](const Voice& voice, Reader& reader) {
        if (const std::string word = Melody::Parse(voice.notes).badWord; !word.empty())
            reader.Inside("notes").Fault(fmt::format("expected a note such as C#4, found \"{}\"", word));
    });
}

void AudioClip::Declare(Declaration<AudioClip>& type)
{
    type.Setting("voices", &AudioClip::voices);
    type.Setting("step", &AudioClip::step).Range(0).Tooltip("Seconds for each word of the voices' notes.");
    type.Setting("loop", &AudioClip::loop).Tooltip("Joins the end to the start; shorter voices repeat to fill it.");
    // The same ceiling as k_strongestEcho in the synthesizer, which lowers a stronger echo to it.
    type.Setting("echo", &AudioClip::echo).Range(0, 0.8);
    type.Setting("echoDelay", &AudioClip::echoDelay).Range(0);
    type.Property("duration", &AudioClip::duration);
    // Measures the clip itself, since duration() would call score() and fix the copy at this
    // point. The limit matters because the synthesizer cuts its buffer at k_longestSound.
    type.Check([](const AudioClip& clip, Reader& reader) {
        if (DurationOf(clip) > k_longestSound)
            reader.Fault(fmt::format("lasts longer than {} seconds", k_longestSound));
    });
}
REGISTER_TYPE(AudioClip);

const std::shared_ptr<const Score>& AudioClip::score() const
{
    // Copies just the Score part, so the result holds nothing of the clip. Later calls return the
    // same pointer, which AudioSource::Play compares to tell whether a paused sound still belongs
    // to its clip.
    if (!m_score)
        m_score = std::make_shared<Score>(*this);
    return m_score;
}

float AudioClip::duration() const
{
    // Negative means not yet worked out; 0 is a real result, and AudioSource::Start refuses to
    // play such a clip.
    if (m_duration < 0)
        m_duration = static_cast<float>(DurationOf(*score()));
    return m_duration;
}

} // namespace engine
