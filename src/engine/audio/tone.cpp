#include "engine/audio/tone.h"

#include "engine/audio/synthesizer.h"
#include "engine/math/random.h"
#include "engine/math/scalar.h"

#include <bit>

namespace engine {
namespace {

/// Higher pitches would fold back as noise.
constexpr double k_highestFrequency = 0.45 * k_sampleRate;

/// Glides and waverings are slow, so they are worked out once for this many samples.
constexpr size_t k_controlPeriod = 16;

float SineOf(double cycles)
{
    return std::sin(2 * k_pi * static_cast<float>(cycles - std::floor(cycles)));
}

double Semitones(double semitones)
{
    return std::exp2(Clamp(semitones / 12, -16.0, 16.0));
}

/// Rounds off a jump of the wave at phase 0 over one sample each way; a bare jump sounds harsh on high notes.
double SoftenedJump(double phase, double stride)
{
    if (phase < stride)
        return -(1 - phase / stride) * (1 - phase / stride);
    if (phase > 1 - stride)
        return (1 + (phase - 1) / stride) * (1 + (phase - 1) / stride);
    return 0;
}

class Oscillator {
public:
    Oscillator(const Voice& voice, uint64_t seed) : m_voice(voice), m_noise(seed) {}

    /// `stride` is in cycles a sample.
    float Next(double stride, float ring)
    {
        const double bend = ring != 0 ? ring * SineOf(m_cycles * m_voice.ringRatio) / (2 * k_pi) : 0;
        const double phase = m_cycles + bend - std::floor(m_cycles + bend);
        m_cycles += stride;
        return static_cast<float>(WaveAt(phase, stride));
    }

private:
    double WaveAt(double phase, double stride)
    {
        const double opposite = phase < 0.5 ? phase + 0.5 : phase - 0.5;
        switch (m_voice.wave) {
        case Wave::Sine:
            return SineOf(phase);
        case Wave::Triangle:
            return 1 - 4 * std::abs(phase - 0.5);
        case Wave::Square:
            return 0.6 * ((phase < 0.5 ? 1 : -1) + SoftenedJump(phase, stride) - SoftenedJump(opposite, stride));
        case Wave::Saw:
            return 2 * phase - 1 - SoftenedJump(phase, stride);
        case Wave::Noise:
            break;
        }
        return m_noise.Range(-1.0f, 1.0f);
    }

    const Voice& m_voice;
    Random m_noise;
    double m_cycles = 0;
};

/// A two-pole filter that stays stable while its cut-off glides.
class Filter {
public:
    void Tune(double frequency)
    {
        m_gain = std::tan(k_pi * Clamp(frequency, 10.0, k_highestFrequency) / k_sampleRate);
        m_feedback = 1 / (1 + m_gain * (m_gain + k_damping));
    }

    double LowPass(double input)
    {
        Step(input);
        return m_low;
    }

    double HighPass(double input)
    {
        Step(input);
        return input - k_damping * m_band - m_low;
    }

private:
    static constexpr double k_damping = 1.2;

    void Step(double input)
    {
        m_band = m_feedback * (m_bandState + m_gain * (input - m_lowState));
        m_low = m_lowState + m_gain * m_band;
        m_bandState = 2 * m_band - m_bandState;
        m_lowState = 2 * m_low - m_lowState;
    }

    double m_gain = 0, m_feedback = 0;
    double m_band = 0, m_low = 0;
    double m_bandState = 0, m_lowState = 0;
};

/// The share of full strength that attack and release leave. Both are straight, so that equal ones cross-fade evenly.
double GateAt(const Voice& voice, double time, double held)
{
    const double rise = time < voice.attack ? time / voice.attack : 1;
    return time <= held ? rise : rise * (1 - (time - held) / voice.release);
}

} // namespace

std::vector<float> SynthesizeTone(const Voice& voice, double frequency, double seconds)
{
    const double total = std::min(seconds + std::max(voice.release, 0.0f), k_longestSound);
    std::vector<float> samples(static_cast<size_t>(total * k_sampleRate));

    const auto seed = std::bit_cast<uint64_t>(frequency);
    Oscillator main(voice, seed), twin(voice, ~seed);
    Filter dulling, thinning;
    thinning.Tune(voice.highPass);
    const double twinPitch = Semitones(voice.chorus);

    // A fiftieth of the way to the sustain level is left when the decay is over.
    const double fall = voice.decay > 0 ? std::exp(-4.0 / (voice.decay * k_sampleRate)) : 1;
    double undecayed = 1, stride = 0, loudness = 0;
    for (size_t i = 0; i < samples.size(); ++i, undecayed = std::max(undecayed * fall, 1e-9)) {
        const double time = static_cast<double>(i) / k_sampleRate;
        if (i % k_controlPeriod == 0) {
            const double progress = std::min(time / seconds, 1.0), waver = SineOf(time * voice.rate);
            const double pitch = frequency * Semitones(voice.slide * progress + voice.vibrato * waver);
            stride = std::min(pitch, k_highestFrequency) / k_sampleRate;
            loudness = voice.volume * (1 - voice.tremolo * (0.5 - 0.5 * waver));
            if (voice.lowPass > 0)
                dulling.Tune(voice.lowPass * Semitones(12 * voice.sweep * progress));
        }

        const double strength = voice.sustain + (1 - voice.sustain) * undecayed;
        const auto ring = static_cast<float>(voice.ring * strength);
        double sample = main.Next(stride, ring);
        if (voice.chorus != 0)
            sample = 0.6 * (sample + twin.Next(stride * twinPitch, ring));
        if (voice.lowPass > 0)
            sample = dulling.LowPass(sample);
        if (voice.highPass > 0)
            sample = thinning.HighPass(sample);
        samples[i] = static_cast<float>(sample * strength * loudness * GateAt(voice, time, seconds));
    }
    return samples;
}

} // namespace engine
