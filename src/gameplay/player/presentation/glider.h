#pragma once

#include "engine/audio/audio_source.h"
#include "engine/graphics/trail.h"
#include "gameplay/player/player.h"

namespace VORDANE::Trellwick {

/// The wing that grows out of nothing while the hero glides.
class Glider : public Component {
public:
    static void Declare(Declaration<Glider>& type);

    Ref<Player> player; ///< Without one, the hero at or above its object.
    std::vector<Ref<Trail>> trails;
    float scaleDuration = 0.7f; ///< Seconds.
    Ref<AudioClip> openAudio;
    Ref<AudioClip> closeAudio;

    virtual void ShowGlider();
    virtual void HideGlider();

protected:
    virtual void InitializePlayer();
    virtual void InitializeAudio() { m_audio = object().GetOrAddComponent<AudioSource>(); }
    virtual void InitializeCallbacks();
    virtual void InitializeGlider();
    virtual void SetTrailsEmitting(bool value);
    void OnFirstFrame() override;

private:
    Routine ScaleGliderRoutine(Vec3 from, Vec3 to);

    Ref<AudioSource> m_audio;
};

} // namespace VORDANE::Trellwick
