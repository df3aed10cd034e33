#pragma once

#include "engine/audio/audio_source.h"
#include "engine/graphics/particle_system.h"
#include "gameplay/player/player.h"

namespace VORDANE::Trellwick {

/// A pickup. What it gives is whatever is wired to `onCollect`. It is never destroyed, only hidden.
class Collectable : public Component {
public:
    static void Declare(Declaration<Collectable>& type);

    bool collectOnContact = true;
    bool resetTransform = false;   ///< Leaves its parent for the container when it is created.
    int times = 1;                 ///< How often it pays out.
    float ghostingDuration = 0.5f; ///< Seconds at the start of its life in which it cannot be taken.
    Ref<SceneObject> display;
    Ref<AudioClip> clip;
    Ref<ParticleSystem> particle;

    bool hidden = false; ///< Unseen until it is collected, when it pops up for a moment.
    float quickShowHeight = 2;
    float quickShowDuration = 0.25f;
    float hideDuration = 0.5f; ///< Seconds that it stays up.

    bool hasLifeTime = false;
    float lifeTimeDuration = 5;

    bool usePhysics = false;         ///< Flies and bounces, by a gravity of its own against its up.
    float minForceToStopPhysics = 3; ///< A bounce with no more upward speed than this is the last.
    float collisionRadius = 0.5f;
    float gravity = 15;
    float bounciness = 0.98f;
    float maxBounceYVelocity = 10;
    bool randomizeInitialDirection = true;
    Vec3 initialVelocity{0, 12, 0}; ///< In its own space.
    Ref<AudioClip> collisionClip;

    PlayerEvent onCollect;

    /// The scene's home for collectables that have left their parents. Made on first use.
    static Transform& container();

    virtual void Collect(Player& player);
    /// For good.
    virtual void Vanish();

protected:
    static constexpr std::string_view k_containerName = "__COLLECTIBLES_CONTAINER__";
    // Degrees by which the launch is tilted, and then turned.
    static constexpr int k_verticalMinRotation = 0;
    static constexpr int k_verticalMaxRotation = 30;
    static constexpr int k_horizontalMinRotation = 0;
    static constexpr int k_horizontalMaxRotation = 360;

    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;
    void OnDrawOutlines(Outlines& outlines) override;

    virtual void InitializeAudio() { m_audio = object().GetOrAddComponent<AudioSource>(); }
    virtual void InitializeCollider();
    virtual void InitializeTransform();
    virtual void InitializeDisplay() { display->active(!hidden); }
    virtual void InitializeVelocity();

    virtual Routine CollectRoutine(Ref<Player> player);
    virtual Routine QuickShowRoutine();

    virtual void HandleGhosting();
    virtual void HandleLifeTime();
    virtual void HandleMovement() { m_velocity -= transform().up() * gravity * Time::deltaTime(); }
    virtual void HandleSweep();

    static inline Ref<Transform> m_container;

    Ref<Collider> m_collider;
    Ref<AudioSource> m_audio;
    bool m_vanished = false;
    bool m_ghosting = true;
    float m_elapsedLifeTime = 0;
    float m_elapsedGhostingTime = 0;
    Vec3 m_velocity;

private:
    void Bounce(Vec3 normal);
    /// Cuts off whatever it was playing.
    void PlayAlone(Ref<AudioClip> sound);
};

} // namespace VORDANE::Trellwick
