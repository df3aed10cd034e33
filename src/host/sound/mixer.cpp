#include "host/sound/mixer.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/synthesizer.h"
#include "engine/content/library.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace host {
namespace {

using engine::Sounding;

constexpr size_t k_channelCount = 64;

/// Seconds by which the device may lag the engine. A sound this near its beginning is played whole, and one this near
/// its end is left to finish.
constexpr double k_lag = 0.12;

/// Slower than this, a sound is held still.
constexpr float k_lowestPitch = 0.02f;

ALint StateOf(ALuint source)
{
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

} // namespace

Mixer::Mixer(std::unique_ptr<SoundDevice> device) : m_device(std::move(device))
{
    if (!m_device) {
        engine::LogWarning("no sound device could be opened; the game will be silent");
        return;
    }

    // The engine has already turned distance into gain.
    alDistanceModel(AL_NONE);
    while (m_channels.size() < k_channelCount) {
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR)
            break;
        m_channels.push_back({source});
    }
}

Mixer::~Mixer()
{
    for (const Channel& channel : m_channels)
        alDeleteSources(1, &channel.source);
    for (const auto& [score, recording] : m_recordings)
        alDeleteBuffers(1, &recording.buffer);
}

void Mixer::Update(std::span<const Sounding> soundings)
{
    if (!m_device)
        return;
    SynthesiseLoadedClips();
    for (Channel& channel : m_channels)
        channel.listed = false;

    for (const Sounding& sounding : soundings) {
        const auto known = std::ranges::find(m_channels, sounding.id, &Channel::sounding);
        if (Channel* channel = known != m_channels.end() ? &*known : Begin(sounding))
            Steer(*channel, sounding);
    }

    for (Channel& channel : m_channels)
        if (channel.sounding != 0 && !channel.listed)
            Retire(channel);
}

// A synthesis that stalled the frame that first played its sound could take a tenth of a second for a tune. So each
// clip begins as soon as it is loaded, which is with its scene, and what is ready moves into OpenAL between frames.
void Mixer::SynthesiseLoadedClips()
{
    const engine::Library& library = engine::Service<engine::Library>();
    for (const engine::Assets* assets : {&library.fileAssets, &library.sceneAssets})
        for (const auto& [name, asset] : *assets)
            if (const auto* clip = dynamic_cast<const engine::AudioClip*>(asset.get()))
                if (!m_recordings.contains(clip->score()))
                    m_synthesis.Begin(clip->score());
    m_synthesis.DropOrphans();
    if (const SynthesisPool::ScorePointer ready = m_synthesis.FirstReady())
        Record(ready, m_synthesis.Take(ready));
}

const Mixer::Recording& Mixer::RecordingOf(const std::shared_ptr<const engine::Score>& score)
{
    if (const auto known = m_recordings.find(score); known != m_recordings.end())
        return known->second;
    return Record(score, m_synthesis.Take(score));
}

const Mixer::Recording& Mixer::Record(const std::shared_ptr<const engine::Score>& score,
                                      const std::vector<float>& samples)
{
    // Those that only this map still holds belong to clips that are gone. OpenAL refuses to delete one that is playing.
    std::erase_if(m_recordings, [](const auto& entry) {
        if (entry.first.use_count() == 1)
            alDeleteBuffers(1, &entry.second.buffer);
        return !alIsBuffer(entry.second.buffer);
    });

    Recording& recording = m_recordings[score];
    recording.duration = static_cast<double>(samples.size()) / engine::k_sampleRate;
    alGenBuffers(1, &recording.buffer);
    alBufferData(recording.buffer, AL_FORMAT_MONO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), engine::k_sampleRate);
    return recording;
}

Mixer::Channel* Mixer::Begin(const Sounding& sounding)
{
    // What cannot be heard takes no channel from what can.
    const auto channel = std::ranges::find(m_channels, uint64_t{0}, &Channel::sounding);
    if (channel == m_channels.end() || sounding.gain <= 0)
        return nullptr;

    *channel = {.source = channel->source, .sounding = sounding.id, .held = true};
    alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(RecordingOf(sounding.score).buffer));
    alSourcef(channel->source, AL_SEC_OFFSET, sounding.time > k_lag ? static_cast<float>(sounding.time) : 0);
    return &*channel;
}

void Mixer::Steer(Channel& channel, const Sounding& sounding)
{
    const ALuint source = channel.source;
    alSourcef(source, AL_GAIN, sounding.gain);
    alSourcef(source, AL_PITCH, std::max(sounding.pitch, k_lowestPitch));
    alSourcei(source, AL_LOOPING, sounding.loop);
    alSource3f(source, AL_POSITION, sounding.pan, 0, -std::sqrt(std::max(1 - sounding.pan * sounding.pan, 0.0f)));

    const bool held = sounding.pitch < k_lowestPitch;
    if (std::exchange(channel.held, held) != held)
        held ? alSourcePause(source) : alSourcePlay(source);

    channel.listed = true;
    channel.nearlyOver = !sounding.loop && RecordingOf(sounding.score).duration - sounding.time < k_lag;
}

void Mixer::Retire(Channel& channel)
{
    if (channel.nearlyOver && StateOf(channel.source) == AL_PLAYING)
        return;
    alSourceStop(channel.source);
    alSourcei(channel.source, AL_BUFFER, 0);
    channel.sounding = 0;
}

} // namespace host
