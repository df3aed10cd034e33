#pragma once

#include "engine/audio/audio_source.h"
#include "gameplay/core/vocabulary.h"

namespace Brimvolt {

/// Raises the engine's pitch with the throttle and lowers it in reverse, slowly, and lets it die with the fuel or the
/// boat.
class BoatEngineSound : public Component {
public:
    static void Declare(Declaration<BoatEngineSound>& type);

    Ref<AudioSource> engineSound;
    float minPitch = 0.5f;
    float maxPitch = 1.5f;
    float pitchChangeSpeed = 0.1f; ///< Per second.

private:
    void OnFrame() override;

    float moveInput = 0;
};

} // namespace Brimvolt
