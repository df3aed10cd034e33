#pragma once

#include "engine/audio/audio_clip.h"
#include "gameplay/core/vocabulary.h"

namespace Brimvolt {

enum class CollactableType { Gasoline, AmmoMachinegun, AmmoMissile };

/// A floating pickup that gives the boat fuel, rounds or missiles when the boat touches it.
class CollactableScript : public Component {
public:
    static void Declare(Declaration<CollactableScript>& type);

    CollactableType collactableType = CollactableType::Gasoline;
    int Amount = 0;
    Ref<AudioClip> audioClip;

private:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace Brimvolt
