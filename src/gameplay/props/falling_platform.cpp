/*
 * Counts down from a player's first step onto it, shakes, falls and, with autoReset, comes back.
 * The activated and falling flags choose the phase: waiting, counting or dropping. PlatformUpdate
 * runs the phases in order and moves the attached transforms last, while Fall and Restart switch
 * between solid and trigger. Both can also be called directly, without the countdown.
 */
#include "gameplay/props/falling_platform.h"

#include "engine/content/declaration.h"
#include "gameplay/core/bounds_helper.h"
#include "gameplay/core/game_tags.h"
#include "gameplay/player/player.h"

namespace VORDANE::Trellwick {

void FallingPlatform::Declare(Declaration<FallingPlatform>& type)
{
    type.Base<Platform>();
    type.Requires<Collider>();
    type.Setting("autoReset", &FallingPlatform::autoReset);
    type.Setting("fallDelay", &FallingPlatform::fallDelay);
    type.Setting("resetDelay", &FallingPlatform::resetDelay);
    type.Setting("fallGravity", &FallingPlatform::fallGravity);
    type.Setting("shake", &FallingPlatform::shake);
    type.Setting("speed", &FallingPlatform::speed);
    type.Setting("height", &FallingPlatform::height);
    type.Property("activated", &FallingPlatform::activated);
    type.Property("falling", &FallingPlatform::falling);
    type.Property("shaking", &FallingPlatform::shaking);
    type.Call("Fall", &FallingPlatform::Fall);
    type.Call("Restart", &FallingPlatform::Restart);
}
REGISTER_TYPE(FallingPlatform);

void FallingPlatform::OnFirstFrame()
{
    m_collider = GetComponent<Collider>();
    // The shake swings around this place and Restart returns to it, so moving the platform later
    // does not change either.
    m_initialPosition = transform().position();
}

void FallingPlatform::OnEntityContact(Entity<>& entity)
{
    // Further contacts are ignored once activated, so staying on the platform does not restart the
    // countdown.
    if (m_activated || !dynamic_cast<Player*>(&entity))
        return;

    if (BoundsHelper::IsBellowPoint(*m_collider, entity.stepPosition())) {
        m_activated = true;
        m_timer = fallDelay;
    }
}

void FallingPlatform::PlatformUpdate()
{
    CacheTransform();
    HandleShaking();
    HandleFall();
    HandleAttachedTransforms();
}

void FallingPlatform::HandleShaking()
{
    if (!m_activated || m_falling)
        return;

    // With a delay of 2 the shake starts when 1 second is left. Each offset is measured from the
    // initial position and not from the last one, so the platform does not drift.
    if (shake && m_timer <= fallDelay / 2) {
        transform().position(m_initialPosition + transform().up() * (height * std::sin(Time::time() * speed)));
        m_shaking = true;
    }
    m_timer -= Time::deltaTime();
    // HandleFall runs next in the same update, so the drop begins without a frame's pause.
    if (m_timer <= 0)
        Fall();
}

void FallingPlatform::HandleFall()
{
    // The speed does not build up: at 40, a frame of 0.02 seconds moves it 0.8 units every time.
    if (m_falling)
        transform().Translate(k_down * (fallGravity * Time::deltaTime()));
}

void FallingPlatform::HandleAttachedTransforms()
{
    // Whatever stood on the platform is no longer carried once it drops.
    if (!m_falling)
        Platform::HandleAttachedTransforms();
}

void FallingPlatform::Fall()
{
    m_falling = true;
    m_shaking = false;
    // As a trigger it no longer holds anything up or knocks into things on the way down.
    m_collider->trigger(true);
    DetachAll();
    // Without autoReset it goes on dropping until something calls Restart.
    if (autoReset)
        StartRoutine(ResetRoutine());
}

Routine FallingPlatform::ResetRoutine()
{
    co_await Seconds(resetDelay);
    Restart();
}

void FallingPlatform::Restart()
{
    m_timer = 0;
    m_activated = false;
    m_falling = false;
    // Has to come before OffsetPlayer, which reads the collider's bounds at the restored place.
    // The collider turns solid again just before the lift, which moves out a player caught inside.
    transform().position(m_initialPosition);
    m_collider->trigger(false);
    OffsetPlayer();
}

void FallingPlatform::OffsetPlayer()
{
    const Bounds bounds = m_collider->bounds();
    // Looks at no more than the 32 colliders that the buffer holds.
    const int count = Physics::OverlapBox(bounds.center, bounds.extents, k_noRotation, m_overlaps, {LayerMask::All()});
    for (const Collider* other : std::span(m_overlaps).first(count)) {
        if (const Ref<Player> player = Player::Of(*other)) {
            // Brings the player's position to half its height above the top. With the top at 5, a
            // position of 4.5 and a height of 2, the lift is 1.5 and the player ends at 6.
            const float lift = bounds.max().y - player->transform().position().y + player->height() / 2;
            player->transform().Translate(transform().up() * lift, Space::World);
        }
    }
}

} // namespace VORDANE::Trellwick
