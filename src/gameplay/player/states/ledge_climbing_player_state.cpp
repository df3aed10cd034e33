/*
 * Drives the capsule by velocity in two equal phases, up and then forward, while the model hangs
 * on a separate slot placed where the climb began. LedgeHangingPlayerState hands over the ledge
 * with its collider still ignored, and the exit here makes it solid again.
 */
#include "gameplay/player/states/ledge_climbing_player_state.h"

#include "gameplay/entity/platform.h"
#include "gameplay/player/states/player_states.h"

namespace VORDANE::Trellwick {

REGISTER_STATE(LedgeClimbingPlayerState);

void LedgeClimbingPlayerState::OnEnter(Player& player)
{
    player.playerEvents.OnLedgeClimbing.Invoke();

    if (!m_skinClimbSlot)
        m_skinClimbSlot = SceneObject::Create("Skin Climb Slot");
    Transform& slot = m_skinClimbSlot->transform();
    slot.SetPositionAndRotation(player.transform().position(), player.transform().rotation());
    // Remembered for the exit, because Detach must reach the platform that the slot was attached
    // to, even if the hero's own platform has changed by then.
    m_slotCarrier = player.platform();
    if (m_slotCarrier)
        m_slotCarrier->Attach(slot);

    player.velocity = k_zero;
    player.SetSkinParent(slot, player.tuning().ledgeClimbingSkinOffset);
}

void LedgeClimbingPlayerState::OnExit(Player& player)
{
    if (m_slotCarrier && m_skinClimbSlot)
        m_slotCarrier->Detach(m_skinClimbSlot->transform());
    // The hang skips its own restore when it ends in a climb, so without this the hero would keep
    // passing through the ledge.
    player.controller().IgnoreCollider(player.ledge(), false);
    player.velocity = k_zero;
    player.ResetSkinParent();
}

void LedgeClimbingPlayerState::OnStep(Player& player)
{
    const float duration = player.tuning().ledgeClimbingDuration;
    const float half = duration / 2;
    // With a height of 2 and a duration of 1, the hero rises at 4 for 0.5 seconds, which is its
    // full height.
    if (timeSinceEntered() < half)
        player.velocity = player.transform().up() * (player.height() / half);
    else if (half > 0)
        player.velocity = player.transform().forward() * (2 * player.radius() / half);

    if (timeSinceEntered() >= duration)
        player.states().Change<IdlePlayerState>();
}

void LedgeClimbingPlayerState::OnContact(Player& player, Collider& other)
{
    player.PushRigidbody(other, player.transform().forward() * player.tuning().pushForce);
}

} // namespace VORDANE::Trellwick
