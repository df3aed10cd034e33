#include "gameplay/player/states/ledge_hanging_player_state.h"

#include "gameplay/player/states/player_states.h"

namespace VORDANE::Trellwick {

REGISTER_STATE(LedgeHangingPlayerState);

void LedgeHangingPlayerState::OnEnter(Player& player)
{
    // An exit that is cut short must still let go of its own ledge, or the hero would fall through that for good.
    if (m_exitPlatformRoutine.running())
        player.controller().IgnoreCollider(m_ignoredLedge, false);
    m_exitPlatformRoutine.Stop();

    m_keepPlatform = false;
    m_ignoredLedge = player.ledge();
    player.velocity = k_zero;
    player.controller().IgnoreCollider(m_ignoredLedge);
    player.MoveSkin(player.tuning().ledgeHangingSkinOffset);
    player.ResetAirMoves();
}

void LedgeHangingPlayerState::OnExit(Player& player)
{
    m_exitPlatformRoutine = player.StartRoutine(ExitPlatformRoutine(player));
    player.MoveSkin(-player.tuning().ledgeHangingSkinOffset);
}

Routine LedgeHangingPlayerState::ExitPlatformRoutine(Ref<Player> player)
{
    if (m_keepPlatform)
        co_return;

    co_await Seconds(k_exitPlatformDelay);
    player->ExitMovingPlatform();
    player->controller().IgnoreCollider(m_ignoredLedge, false);
}

void LedgeHangingPlayerState::OnStep(Player& player)
{
    const PlayerStats& stats = player.tuning();
    const QueryFilter ledges = SolidsOn(stats.ledgeHangingLayers);
    const Vec3 up = player.transform().up();
    const Vec3 forward = player.transform().forward();
    const Vec3 right = player.transform().right();
    const float radius = player.radius();
    const float halfHeight = player.height() / 2;
    const float wallReach = radius + stats.ledgeSideMaxDistance;

    const Vec3 overLedge = player.position() + up * (halfHeight + stats.ledgeMaxDownwardDistance) +
                           forward * (radius + stats.ledgeMaxForwardDistance);
    const Vec3 head = player.position() + up * (halfHeight - stats.ledgeSideHeightOffset);
    const Hit top = Physics::Raycast(overLedge, -up, player.height(), ledges);
    const Hit wall = Physics::SphereCast(head, stats.ledgeSideCollisionRadius, forward, wallReach, ledges);
    if (!top || !wall)
        return player.states().Change<FallPlayerState>();

    const Vec3 input = player.inputs().GetMovementDirection();
    const Vec3 outward = Normalized(ProjectOnPlane(wall.normal, up));
    player.FaceDirection(-outward, Space::World);

    const Hit wallBeside = Physics::Raycast(head + right * (Sign(input.x) * radius), -outward, wallReach, ledges);
    player.lateralVelocity(wallBeside ? player.localRight() * (input.x * stats.ledgeMovementSpeed) : k_zero);
    // The wall found beside the ledge may be another collider than the ledge's own, at another angle, and then the
    // snap would put the hero inside the rock: it moves only where it fits, and lets go where it no longer fits.
    const Vec3 snapped = top.point - up * halfHeight + outward * (radius + top.distance);
    if (player.FitsIntoPosition(snapped))
        player.transform().position(snapped - player.center());
    else if (!player.FitsIntoPosition(player.position()))
        return player.states().Change<FallPlayerState>();

    if (player.inputs().GetReleaseLedgeDown()) {
        player.FaceDirection(outward, Space::World);
        player.states().Change<FallPlayerState>();
    } else if (player.inputs().GetJumpDown()) {
        player.Jump(stats.maxJumpHeight);
        player.states().Change<FallPlayerState>();
    } else if (input.z > 0 && CanClimb(player, top, forward)) {
        // Without the climb to hand the ledge to, the exit has to give it back itself.
        m_keepPlatform = player.states().ContainsStateOfType<LedgeClimbingPlayerState>();
        player.states().Change<LedgeClimbingPlayerState>();
    }
}

bool LedgeHangingPlayerState::CanClimb(Player& player, const Hit& top, Vec3 earlierForward)
{
    if (!player.tuning().canClimbLedges || !player.tuning().ledgeClimbingLayers.Contains(top.collider->object().layer))
        return false;

    const Vec3 rise = player.transform().up() * (player.height() / 2 + Physics::k_contactOffset);
    const Vec3 advance = (earlierForward - player.transform().forward() / 2.0f) * player.radius();
    return player.FitsIntoPosition(top.point + rise + advance);
}

} // namespace VORDANE::Trellwick
