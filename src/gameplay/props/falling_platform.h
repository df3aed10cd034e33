#pragma once

#include "gameplay/entity/entity.h"
#include "gameplay/entity/platform.h"

namespace VORDANE::Trellwick {

/// Gives way a while after the hero has stood on it, with a shake for a warning.
class FallingPlatform : public Platform, public IEntityContact {
public:
    static void Declare(Declaration<FallingPlatform>& type);

    bool autoReset = true;
    float fallDelay = 2;    ///< Seconds from the hero's first touch to the fall.
    float resetDelay = 5;   ///< Seconds from the fall to the return.
    float fallGravity = 40; ///< A steady speed, not an acceleration.

    bool shake = true;   ///< During the second half of the delay.
    float speed = 45;    ///< Of the shake, in radians a second.
    float height = 0.1f; ///< How far the shake takes it either way.

    bool activated() const { return m_activated; }
    bool falling() const { return m_falling; }
    bool shaking() const { return m_shaking; }

    void PlatformUpdate() override;
    void OnEntityContact(Entity<>& entity) override;

    virtual void Fall();
    virtual void Restart();

protected:
    void OnFirstFrame() override;
    void HandleAttachedTransforms() override;

    /// Lifts a hero that is in its way onto its top.
    virtual void OffsetPlayer();
    virtual void HandleShaking();
    virtual void HandleFall();

private:
    Routine ResetRoutine();

    Ref<Collider> m_collider;
    Vec3 m_initialPosition;
    float m_timer = 0; ///< Seconds left until the fall.
    std::array<Ref<Collider>, 32> m_overlaps;
    bool m_activated = false;
    bool m_falling = false;
    bool m_shaking = false;
};

} // namespace VORDANE::Trellwick
