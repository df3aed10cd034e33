#pragma once

#include "engine/audio/audio_source.h"
#include "gameplay/core/vocabulary.h"

namespace Brimvolt {

/// Plays one of its splash sounds, chosen at random, when its splash appears.
class WaterSplashScript : public Component {
public:
    static void Declare(Declaration<WaterSplashScript>& type);

    std::vector<Ref<AudioClip>> audioClip_Splashes;
    Ref<AudioSource> audioSource;

private:
    void OnFirstFrame() override;
};

} // namespace Brimvolt
