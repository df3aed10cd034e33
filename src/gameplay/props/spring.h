#pragma once

#include "engine/audio/audio_source.h"
#include "gameplay/player/player.h"

namespace VORDANE::Trellwick {

/// Launches the hero that lands on it, and gives it its moves in the air back.
class Spring : public Component, public IEntityContact {
public:
    static void Declare(Declaration<Spring>& type);

    float force = 25; ///< The launch speed, along the hero's up.
    Ref<AudioClip> clip;

    /// Does nothing to a hero that is rising.
    void ApplyForce(Player& player);

    void OnEntityContact(Entity<>& entity) override;

protected:
    void OnFirstFrame() override;

    Ref<AudioSource> m_audio;
    Ref<Collider> m_collider;
};

} // namespace VORDANE::Trellwick
