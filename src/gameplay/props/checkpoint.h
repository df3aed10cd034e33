#pragma once

#include "engine/audio/audio_source.h"
#include "gameplay/player/player.h"

namespace VORDANE::Trellwick {

/// Moves the hero's respawn point, the first time that the hero passes.
class Checkpoint : public Component {
public:
    static void Declare(Declaration<Checkpoint>& type);

    Ref<Transform> respawn;
    Ref<AudioClip> clip;
    EventList<> OnActivate;

    bool activated() const { return m_activated; }

    virtual void Activate(Player& player);

protected:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Collider> m_collider;
    Ref<AudioSource> m_audio;
    bool m_activated = false;
};

} // namespace VORDANE::Trellwick
