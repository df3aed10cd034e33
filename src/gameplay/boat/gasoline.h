#pragma once

#include "engine/audio/audio_source.h"
#include "gameplay/core/vocabulary.h"

namespace Brimvolt {

/// The boat's fuel tank. On the hull, whose rotation it frees again when it is refuelled.
class Gasoline : public Component {
public:
    static void Declare(Declaration<Gasoline>& type);

    static inline Ref<Gasoline> Instance;

    float FuelCapacity = 100;
    float CurrentFuel = 100;
    float FuelConsumptionRate = 0.05f; ///< Fuel per unit of thrust per second.
    Ref<AudioSource> audioSource_Gasoline;

    /// Fills up by `Amount`, at most to the brim.
    void Add_Gassoline(float Amount, Ref<AudioClip> clip);

private:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override { ShowFuelText(); }
    void OnPhysicsStep() override;

    /// The slider in percent, and the text.
    void ShowFuel();
    void ShowFuelText();
};

} // namespace Brimvolt
