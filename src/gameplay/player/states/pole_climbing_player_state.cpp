/*
 * Measures the hero's distance from the pole on entry and holds it there for the whole climb. Each
 * step turns the input into speed around and along the pole, then puts the hero back at that
 * distance, which bends the sideways movement into a circle. A jump, the ground or the loss of the
 * pole ends it.
 */
#include "gameplay/player/states/pole_climbing_player_state.h"

#include "gameplay/player/pole.h"
#include "gameplay/player/states/player_states.h"

namespace VORDANE::Trellwick {

REGISTER_STATE(PoleClimbingPlayerState);

void PoleClimbingPlayerState::OnEnter(Player& player)
{
    player.ResetAirMoves();
    player.velocity = k_zero;
    if (const Ref<Pole> pole = player.pole()) {
        // Called for the distance it writes to m_collisionRadius, which PlaceOnPole relies on; the
        // returned direction is not needed here.
        pole->GetDirectionToPole(player.transform(), m_collisionRadius);
        pole->RotateToPole(player.transform());
    }
    player.MoveSkin(player.tuning().poleClimbSkinOffset);
}

void PoleClimbingPlayerState::OnExit(Player& player)
{
    // MoveSkin is given the exact opposite of the entry's offset, so the model does not drift a
    // little further with each grab.
    player.MoveSkin(-player.tuning().poleClimbSkinOffset);
}

void PoleClimbingPlayerState::OnStep(Player& player)
{
    if (!player.pole())
        return player.states().Change<FallPlayerState>();

    const PlayerStats& stats = player.tuning();
    const Pole& pole = *player.pole();
    const Vec3 toPole = pole.GetDirectionToPole(player.transform());
    // Takes the pole's tilt out of the direction, for use with FaceDirection's default space. For
    // an upright pole the rotation changes nothing, and this equals toPole.
    const Vec3 localToPole = Inverse(ShortestArc(k_up, pole.transform().up())) * toPole;
    const Vec3 input = player.inputs().GetMovementDirection();

    player.lateralVelocity(player.localRight() * (input.x * stats.climbRotationSpeed));
    // Only the sign of the input counts: 0.2 climbs as fast as 1.
    player.verticalVelocity(input.z > 0   ? k_up * stats.climbUpSpeed
                            : input.z < 0 ? k_down * stats.climbDownSpeed
                                          : k_zero);

    if (player.inputs().GetJumpDown()) {
        player.FaceDirection(-localToPole);
        player.DirectionalJump(-localToPole, stats.poleJumpHeight, stats.poleJumpDistance);
        player.states().Change<FallPlayerState>();
    }
    if (player.isGrounded())
        player.states().Change<IdlePlayerState>();

    pole.RotateToPole(player.transform());
    player.FaceDirection(localToPole);
    PlaceOnPole(player, pole, toPole);
}

void PoleClimbingPlayerState::PlaceOnPole(Player& player, const Pole& pole, Vec3 toPole)
{
    const Vec3 up = pole.transform().up();
    // The pole's centre, slid along the axis to the hero's level: for an upright pole centred at
    // height 5 and a hero at 3, the dot product is 2 and the point lies at 3.
    const Vec3 onAxis = pole.center() - up * Dot(pole.center() - player.transform().position(), up);
    // The small offset keeps the hero just outside the measured distance: 0.5 becomes 0.51.
    const Vec3 beside = onAxis - toPole * (m_collisionRadius + k_poleOffset);
    player.transform().position(pole.ClampPointToPoleHeight(beside, player.height() / 2 + player.center().y));
}

} // namespace VORDANE::Trellwick
