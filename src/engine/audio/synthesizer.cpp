/*
 * Renders a score into samples. Synthesize sizes the buffer by DurationOf, mixes in each voice,
 * then adds echoes of the whole mix and limits the peak last, once nothing more can raise it. The
 * length must be settled first, because MixIn wraps a loop's sound around the end of the buffer.
 */
#include "engine/audio/synthesizer.h"

#include "engine/audio/melody.h"
#include "engine/audio/tone.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

namespace engine {
namespace {

/// An echo weaker than this is not heard.
constexpr double k_faintest = 0.01;
constexpr float k_strongestEcho = 0.8f;

/// A mix louder than this is turned down as a whole, rather than clipped.
constexpr float k_loudestPeak = 0.95f;

size_t SamplesIn(double seconds)
{
    return static_cast<size_t>(std::lround(std::clamp(seconds, 0.0, k_longestSound) * k_sampleRate));
}

double StepOf(const Voice& voice, const Score& score)
{
    return std::max(voice.step > 0 ? voice.step : score.step, 0.001f);
}

int EchoCount(const Score& score)
{
    // Counts the echoes that stay at or above k_faintest. At 0.5 the logarithms give 6.64, so 6
    // echoes, the last at about 0.016. The cap keeps the strength below 1, whose logarithm of 0
    // would be the divisor.
    return score.echo > 0 ? static_cast<int>(std::log(k_faintest) / std::log(std::min(score.echo, k_strongestEcho)))
                          : 0;
}

/// What runs past the end of a loop goes on at its start.
void MixIn(std::span<float> mix, size_t at, std::span<const float> sound, float gain, bool loop)
{
    // Without a loop, whatever passes the end is dropped. With one, a sound longer than the mix
    // goes round repeatedly and adds to itself. The mix must not be empty, or the remainder below
    // would divide by zero.
    while (!sound.empty() && (loop || at < mix.size())) {
        at %= mix.size();
        const size_t count = std::min(sound.size(), mix.size() - at);
        for (size_t i = 0; i < count; ++i)
            mix[at + i] += sound[i] * gain;
        sound = sound.subspan(count);
        at += count;
    }
}

void MixVoice(std::span<float> mix, const Voice& voice, const Score& score)
{
    // Seconds. Absorbs rounding, so that a repeat due exactly at the end does not start just
    // before it.
    constexpr double k_slack = 1e-4;
    const double duration = static_cast<double>(mix.size()) / k_sampleRate, step = StepOf(voice, score);
    const Melody melody = Melody::Parse(voice.notes);
    const double period = std::max(melody.steps * step, 0.001);

    // Music repeats a handful of notes, so each is made only once.
    std::map<std::pair<double, double>, std::vector<float>> tones;
    for (const Melody::Note& note : melody.notes) {
        const double seconds = note.length * step;
        double frequency = note.frequency * std::exp2(voice.transpose / 12.0);

        // A drone meets its own start, and has to be in phase there.
        if (score.loop && seconds > duration - k_slack)
            frequency = std::round(frequency * duration) / duration;

        std::vector<float>& tone = tones[{frequency, seconds}];
        if (tone.empty())
            tone = SynthesizeTone(voice, frequency, seconds);
        // In a loop of 8 seconds, a voice of 2 starts this note four times. Otherwise adding the
        // whole duration ends the loop after one pass.
        for (double start = note.start * step; start < duration - k_slack; start += score.loop ? period : duration)
            MixIn(mix, SamplesIn(start + voice.delay), tone, 1, score.loop);
    }
}

void AddEchoes(std::vector<float>& mix, const Score& score)
{
    // Echoes are taken from this copy; read from the mix, each would repeat the echoes already
    // added.
    const std::vector<float> dry = mix;
    float gain = 1;
    for (int echo = 1; echo <= EchoCount(score); ++echo) {
        gain *= std::min(score.echo, k_strongestEcho);
        MixIn(mix, SamplesIn(static_cast<double>(score.echoDelay) * echo), dry, gain, score.loop);
    }
}

void LimitPeak(std::span<float> mix)
{
    // Starting at the limit leaves a quieter mix scaled by exactly 1, while a peak of 1.9 halves
    // everything.
    float peak = k_loudestPeak;
    for (float& sample : mix) {
        sample = std::isfinite(sample) ? sample : 0;
        peak = std::max(peak, std::abs(sample));
    }
    for (float& sample : mix)
        sample *= k_loudestPeak / peak;
}

} // namespace

double DurationOf(const Score& score)
{
    double duration = 0;
    for (const Voice& voice : score.voices) {
        const double played = Melody::Parse(voice.notes).steps * StepOf(voice, score);
        // In a loop, delay and release add no length, since they wrap to the start. Four steps of
        // 0.125 with a delay of 0.1 and a release of 0.04 last 0.64 seconds, or 0.5 looped.
        duration = std::max(duration, score.loop ? played : voice.delay + played + std::max(voice.release, 0.0f));
    }
    return score.loop ? duration : duration + EchoCount(score) * std::max(score.echoDelay, 0.0f);
}

std::vector<float> Synthesize(const Score& score)
{
    std::vector<float> mix(SamplesIn(DurationOf(score)));
    if (mix.empty())
        return mix;
    for (const Voice& voice : score.voices)
        MixVoice(mix, voice, score);
    AddEchoes(mix, score);
    LimitPeak(mix);
    return mix;
}

} // namespace engine
