#pragma once

#include "engine/audio/audio_source.h"
#include "gameplay/player/player_camera.h"

namespace VORDANE::Trellwick {

/// Sends the hero to its exit, at the height and the speed with which it came. Two that name each other are a pair.
class Portal : public Component {
public:
    static void Declare(Declaration<Portal>& type);

    bool useFlash = true;
    Ref<Portal> exit;
    float exitOffset = 1; ///< How far from this portal the hero arrives. Too little, and it enters again at once.
    Ref<AudioClip> teleportClip;

    Vec3 position() const { return transform().position(); }
    Vec3 forward() const { return transform().forward(); }

protected:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Collider> m_collider;
    Ref<AudioSource> m_audio;
    Ref<PlayerCamera> m_camera;

private:
    void Teleport(Player& player);
};

} // namespace VORDANE::Trellwick
