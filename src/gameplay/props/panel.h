/*
 * Declares a plate whose contact callbacks and per-frame check share two activator slots and a
 * pressed state.
 */
#pragma once

#include "engine/audio/audio_source.h"
#include "gameplay/entity/entity.h"

namespace VORDANE::Trellwick {

/// A pressure plate, for entities and loose bodies.
class Panel : public Component, public IEntityContact {
public:
    static void Declare(Declaration<Panel>& type);

    bool autoToggle = false; ///< Comes back up when it is left.
    // Outweighs requirePlayer: only a player in its stomp state is accepted.
    bool requireStomp = false;
    bool requirePlayer = false;
    Ref<AudioClip> activateClip;
    Ref<AudioClip> deactivateClip;
    EventList<> OnActivate;
    EventList<> OnDeactivate;

    bool activated() const { return m_activated; }

    virtual void Activate();
    virtual void Deactivate();

    void OnEntityContact(Entity<>& entity) override;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnCollisionStay(const Collision& collision) override;

    Ref<Collider> m_collider;
    // The last entity collider that was accepted. It is held until OnFrame finds neither slot
    // touching.
    Ref<Collider> m_entityActivator;
    // The same for other bodies, filled only when neither a player nor a stomp is required.
    Ref<Collider> m_otherActivator;
    Ref<AudioSource> m_audio;
    // Activate and Deactivate return early if it already has their value.
    bool m_activated = false;

private:
    bool Accepts(const Entity<>& entity) const;
    bool IsTouchedBy(const Collider* activator) const;
};

} // namespace VORDANE::Trellwick
