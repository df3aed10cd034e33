#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/sounding.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {

/// Plays clips from its object's place: its own `clip`, and any number of one-shots over it. Sounds run on real time,
/// whatever the time scale, and end when the source is disabled. An empty clip plays nothing.
class AudioSource final : public Component {
public:
    Ref<AudioClip> clip;
    bool loop = false;         ///< For `clip` only.
    bool playOnEnable = false; ///< Starts `clip` whenever the source is enabled.

    float volume = 1; ///< From 0 to 1.
    float pitch = 1;  ///< Also the speed; at 0 the sound stands still.

    /// From 0, the same everywhere, to 1, wholly from its place.
    float spatialBlend = 0;
    float minDistance = 8;  ///< Nearer than this it is at full volume. The camera is usually about so far away.
    float maxDistance = 80; ///< From here on it is not heard.

    /// Starts `clip` from its beginning, or from where it was paused.
    void Play();
    void PlayOneShot(Ref<AudioClip> oneShot, float volumeScale = 1);

    // These three act on the one-shots too.
    void Pause() { m_paused = !m_playbacks.empty(); }
    void Resume() { m_paused = false; }
    void Stop();

    /// One-shots count; a paused source is not playing.
    bool playing() const { return !m_paused && !m_playbacks.empty(); }

    static void Declare(Declaration<AudioSource>& type);

private:
    friend class AudioScene;

    struct Playback {
        uint64_t id;
        std::shared_ptr<const Score> score;
        double duration;
        float volumeScale;
        bool oneShot;
        double time = 0;
        long startFrame;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Start(Ref<AudioClip> sound, float volumeScale, bool oneShot);
    void Advance(double seconds);
    bool Loops(const Playback& playback) const { return loop && !playback.oneShot; }
    float currentPitch() const;

    /// `ear` may be null, which puts the source right at it.
    void Describe(const Transform* ear, std::vector<Sounding>& soundings) const;

    std::vector<Playback> m_playbacks;
    bool m_paused = false;
};

} // namespace engine
