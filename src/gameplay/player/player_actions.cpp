/*
 * Starts the hero's jumps, spins, dives, dashes, glides and grinds, and handles the item it
 * carries. An action typically checks its stats and the hero's situation, reads the button, sets
 * speeds or counters, changes state and then raises its event. The counters limit what can be done
 * in the air until ResetAirMoves clears them. For carrying, m_holding and m_pickable are set
 * together in PickUp and cleared together in RemovePickable.
 */
#include "gameplay/player/pickable.h"
#include "gameplay/player/states/player_states.h"

namespace VORDANE::Trellwick {

void Player::Fall()
{
    if (!isGrounded())
        states().Change<FallPlayerState>();
}

void Player::Jump()
{
    const PlayerStats& stats = tuning();
    // Further jumps need a first one: with multiJumps at 2, a counter of 1 allows one more and a
    // counter of 2 allows none.
    const bool multiJump = m_jumpCounter > 0 && m_jumpCounter < stats.multiJumps;
    // The grace time after leaving the ground holds only while no jump has been counted, so a jump
    // cannot renew itself through it.
    const bool coyoteJump = m_jumpCounter == 0 && Time::time() < lastGroundTime() + stats.coyoteJumpThreshold;
    const bool supported = isGrounded() || onRails;
    const bool handsAllow = !m_holding || stats.canJumpWhileHolding;

    if ((multiJump || coyoteJump || supported) && handsAllow && inputs().GetJumpDown())
        Jump(stats.maxJumpHeight);

    // Letting go early cuts the rise short. With minJumpHeight at 10, a hero rising at 14 drops to
    // 10, while one rising at 8 is left alone. Without a counted jump nothing is cut.
    if (inputs().GetJumpUp() && m_jumpCounter > 0 && verticalVelocity().y > stats.minJumpHeight)
        verticalVelocity(k_up * stats.minJumpHeight);
}

void Player::Jump(float jumpHeight)
{
    ++m_jumpCounter;
    verticalVelocity(k_up * jumpHeight);
    // The fall state covers the whole arc, the rise included.
    states().Change<FallPlayerState>();
    playerEvents.OnJump.Invoke();
}

void Player::DirectionalJump(Vec3 direction, float jumpHeight, float distance)
{
    ++m_jumpCounter;
    verticalVelocity(k_up * jumpHeight);
    // The old lateral speed is replaced, not added to; `distance` is the resulting speed only if
    // `direction` has unit length.
    lateralVelocity(direction * distance);
    playerEvents.OnJump.Invoke();
}

void Player::Backflip(float force)
{
    if (!tuning().canBackflip || m_holding)
        return;

    verticalVelocity(k_up * tuning().backflipJumpHeight);
    lateralVelocity(-localForward() * force);
    states().Change<BackflipPlayerState>();
    playerEvents.OnBackflip.Invoke();
}

void Player::Spin()
{
    const PlayerStats& stats = tuning();
    const bool allowed = (isGrounded() || stats.canAirSpin) && m_airSpinCounter < stats.allowedAirSpins;
    if (!allowed || !stats.canSpin || m_holding || !inputs().GetSpinDown())
        return;

    // Only spins begun in the air are counted.
    if (!isGrounded())
        ++m_airSpinCounter;
    states().Change<SpinPlayerState>();
    playerEvents.OnSpin.Invoke();
}

void Player::AirDive()
{
    if (tuning().canAirDive && !isGrounded() && !m_holding && inputs().GetAirDiveDown()) {
        states().Change<AirDivePlayerState>();
        playerEvents.OnAirDive.Invoke();
    }
}

void Player::StompAttack()
{
    if (!isGrounded() && !m_holding && tuning().canStompAttack && inputs().GetStompDown())
        states().Change<StompPlayerState>();
}

void Player::Dash()
{
    const PlayerStats& stats = tuning();
    // On the ground the time since the last dash decides, in the air the count. Both kinds set
    // m_lastDashTime, so with a cool-down of 0.5 an air dash at 10.0 holds back ground dashes
    // until after 10.5, even if the hero lands at 10.2.
    const bool allowed = isGrounded()
                             ? stats.canGroundDash && Time::time() - m_lastDashTime > stats.groundDashCoolDown
                             : stats.canAirDash && stats.allowedAirDashes > static_cast<float>(m_airDashCounter);
    if (!allowed || !inputs().GetDashDown())
        return;

    if (!isGrounded())
        ++m_airDashCounter;
    m_lastDashTime = Time::time();
    states().Change<DashPlayerState>();
}

void Player::Glide()
{
    if (!isGrounded() && inputs().GetGlide() && verticalVelocity().y <= 0 && tuning().canGlide)
        states().Change<GlidingPlayerState>();
}

void Player::StartGrind()
{
    states().Change<RailGrindPlayerState>();
}

void Player::PickAndThrow()
{
    if (!tuning().canPickUp || !inputs().GetPickAndDropDown())
        return;
    if (m_holding)
        return Throw();

    if (const Hit hit = CapsuleCast(transform().forward(), tuning().pickDistance))
        if (const Ref<Pickable> item = hit.collider->GetComponent<Pickable>())
            PickUp(*item);
}

void Player::PickUp(Pickable& item)
{
    if (m_holding || (!isGrounded() && !tuning().canPickUpOnAir))
        return;

    m_holding = true;
    m_pickable = item;
    item.PickUp(pickableSlot);
    // If the item respawns while carried, this makes the hero forget it, since the item has
    // already left the slot.
    item.onRespawn.AddListener(*this, &Player::RemovePickable);
    playerEvents.OnPickUp.Invoke();
}

void Player::Throw()
{
    if (!m_holding)
        return;

    // The throw scales with the hero's speed: at 6 with a multiplier of 1.5 the item leaves at 9,
    // and from a standstill it leaves at 0 and simply drops.
    if (m_pickable)
        m_pickable->Release(transform().forward(), Length(lateralVelocity()) * tuning().throwVelocityMultiplier);
    RemovePickable();
    playerEvents.OnThrow.Invoke();
}

void Player::RemovePickable()
{
    // Left listening, the hero would forget its next item when this one respawned.
    if (m_pickable)
        m_pickable->onRespawn.RemoveListeners(*this);
    m_pickable = nullptr;
    m_holding = false;
}

} // namespace VORDANE::Trellwick
