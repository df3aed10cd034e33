#pragma once

#include "engine/audio/audio_source.h"
#include "gameplay/core/vocabulary.h"

/// Fades one tune out while another comes in.
class MusicManager : public Component {
public:
    static void Declare(Declaration<MusicManager>& type);

    Ref<AudioSource> audioSource1;
    Ref<AudioSource> audioSource2;
    float fadeTime = 2; ///< Seconds.

    /// A fade does not stop one that is still under way.
    void CrossFade(Ref<AudioSource> from, Ref<AudioSource> to) { StartRoutine(Fade(from, to)); }
    /// With the scene's first manager and its fade time, from this one's first source to its second.
    void MusicOn();
    void MusicNext();

private:
    Routine Fade(Ref<AudioSource> from, Ref<AudioSource> to);
};
