#include "engine/audio/audio_source.h"

#include "engine/audio/audio_scene.h"
#include "engine/content/declaration.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// Times a clip's own speed.
constexpr float k_highestPitch = 4;

/// Beyond this many sounds at once the oldest one-shot gives way, so that a source held still cannot pile them up.
constexpr size_t k_maxPlaybacks = 16;

/// Halves with each doubling of the distance, as in open air, and is eased to nothing at `farthest`.
float Falloff(float distance, float nearest, float farthest)
{
    return distance <= nearest
               ? 1
               : std::max(nearest, 0.0f) / distance * InverseLerp(std::max(farthest, nearest), nearest, distance);
}

} // namespace

void AudioSource::Declare(Declaration<AudioSource>& type)
{
    type.Setting("clip", &AudioSource::clip);
    type.Setting("loop", &AudioSource::loop);
    type.Setting("playOnEnable", &AudioSource::playOnEnable);
    type.Setting("volume", &AudioSource::volume).Range(0, 1);
    type.Setting("pitch", &AudioSource::pitch).Range(0);
    type.Setting("spatialBlend", &AudioSource::spatialBlend).Range(0, 1);
    type.Setting("minDistance", &AudioSource::minDistance).Range(0);
    type.Setting("maxDistance", &AudioSource::maxDistance).Range(0);
    type.Property("playing", &AudioSource::playing);
    type.Call("Play", &AudioSource::Play);
    type.Call("Pause", &AudioSource::Pause);
    type.Call("Resume", &AudioSource::Resume);
    type.Call("Stop", &AudioSource::Stop);
    type.Call("PlayOneShot", [](AudioSource& source, Ref<AudioClip> oneShot) { source.PlayOneShot(oneShot); });
}
REGISTER_TYPE(AudioSource);

void AudioSource::Play()
{
    const auto own = std::ranges::find(m_playbacks, false, &Playback::oneShot);
    if (own != m_playbacks.end()) {
        if (m_paused && clip && own->score == clip->score())
            return Resume();
        m_playbacks.erase(own);
    }
    Start(clip, 1, false);
}

void AudioSource::PlayOneShot(Ref<AudioClip> oneShot, float volumeScale)
{
    Start(oneShot, volumeScale, true);
}

void AudioSource::Stop()
{
    m_playbacks.clear();
    m_paused = false;
}

void AudioSource::OnEnable()
{
    if (playOnEnable)
        Play();
}

void AudioSource::Start(Ref<AudioClip> sound, float volumeScale, bool oneShot)
{
    // Not `activeAndEnabled`: a creation hook may play a source whose own hooks have yet to run.
    if (!sound || sound->duration() <= 0 || !enabled() || !object().activeInHierarchy())
        return;

    if (m_playbacks.size() >= k_maxPlaybacks)
        m_playbacks.erase(std::ranges::find(m_playbacks, true, &Playback::oneShot));
    m_playbacks.push_back({.id = Service<AudioScene>().Admit(*this),
                           .score = sound->score(),
                           .duration = sound->duration(),
                           .volumeScale = volumeScale,
                           .oneShot = oneShot,
                           .startFrame = Time::frame()});
    m_paused = false;
}

void AudioSource::Advance(double seconds)
{
    for (Playback& playback : m_playbacks) {
        // A sound begins at the end of the frame that started it, so even the shortest reaches the device.
        if (playback.startFrame != Time::frame())
            playback.time += seconds * currentPitch();
        if (Loops(playback))
            playback.time = std::fmod(playback.time, playback.duration);
    }
    std::erase_if(m_playbacks, [](const Playback& playback) { return playback.time >= playback.duration; });
}

float AudioSource::currentPitch() const
{
    return m_paused || !(pitch > 0) ? 0 : std::min(pitch, k_highestPitch);
}

void AudioSource::Describe(const Transform* ear, std::vector<Sounding>& soundings) const
{
    const Vec3 offset = ear ? ear->InverseTransformDirection(transform().position() - ear->position()) : k_zero;
    const float gain = Clamp01(volume) * Lerp(1.0f, Falloff(Length(offset), minDistance, maxDistance), spatialBlend);

    // Something that passes right by the ear moves across, and does not jump from one side to the other.
    const float pan = Clamp01(spatialBlend) * offset.x / std::max(Length(offset), 1.0f);

    for (const Playback& playback : m_playbacks)
        soundings.push_back({playback.id, playback.score, playback.time, Loops(playback),
                             gain * Clamp01(playback.volumeScale), currentPitch(), pan});
}

} // namespace engine
