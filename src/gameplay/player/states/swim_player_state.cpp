/*
 * Moves the player through water for as long as onWater() holds, and hands over to walking when it
 * stops. Each step aligns the body with the water, then applies lateral and vertical input, and
 * with no vertical input lets buoyancy and drag act instead. The vertical velocity is clamped only
 * after all of these have changed it, and the jump out comes last. Whether the player is under
 * water depends on its position alone, not on its whole body.
 */
#include "gameplay/player/states/swim_player_state.h"

#include "gameplay/entity/gravity_helper.h"
#include "gameplay/player/states/player_states.h"

namespace VORDANE::Trellwick {

REGISTER_STATE(SwimPlayerState);

void SwimPlayerState::OnEnter(Player& player)
{
    // The cap comes before the conversion: with a cap of 20 and a conversion of 0.35, a plunge at
    // 50 is cut to 20 and goes on at 7.
    player.verticalVelocity(ClampLength(player.verticalVelocity(), player.tuning().waterMaxVerticalSpeedOnEnter));
    player.velocity *= player.tuning().waterConversion;
    player.ResetAirSpins();
}

void SwimPlayerState::OnExit(Player& player)
{
    // The steps tilt the body to the water's up, so leaving has to set it upright again.
    player.StandUpright();
}

void SwimPlayerState::OnStep(Player& player)
{
    if (!player.onWater())
        return player.states().Change<WalkPlayerState>();

    HandleWaterRotation(player);
    HandleLateralSwim(player);
    HandleSwimUpward(player);
    HandleSwimDownward(player);
    // Either input switches off both buoyancy and drag, which would otherwise work against the
    // stroke.
    if (!player.inputs().GetSwimUpward() && !player.inputs().GetDive()) {
        HandleWaterUpwardForce(player);
        HandleVerticalDeceleration(player);
    }
    // Must follow every vertical force above and come before the jump, whose upward speed it would
    // wipe out at the surface.
    ClampVerticalVelocity(player);
    HandleWaterJump(player);
}

void SwimPlayerState::OnContact(Player& player, Collider& other)
{
    player.PushRigidbody(other);
}

bool SwimPlayerState::IsUnderWater(const Player& player)
{
    return GravityHelper::IsPointInsideField(player.water(), player.position());
}

void SwimPlayerState::HandleWaterRotation(Player& player)
{
    player.transform().AlignUp(GravityHelper::GetUpDirection(player.water(), player.position()));
}

void SwimPlayerState::HandleLateralSwim(Player& player)
{
    const Vec3 direction = player.inputs().GetMovementCameraDirection();
    player.WaterAcceleration(direction);
    player.WaterFaceDirection(player.lateralVelocity());
    if (direction == k_zero)
        player.Decelerate(player.tuning().swimDeceleration);
}

void SwimPlayerState::HandleSwimUpward(Player& player)
{
    if (player.inputs().GetSwimUpward())
        HandleVerticalSwim(player, player.tuning().swimUpwardsAcceleration, player.tuning().swimUpwardsTopSpeed, true);
}

void SwimPlayerState::HandleSwimDownward(Player& player)
{
    if (player.inputs().GetDive())
        HandleVerticalSwim(player, player.tuning().swimDownwardsAcceleration, player.tuning().swimDownwardsTopSpeed,
                           false);
}

void SwimPlayerState::HandleVerticalSwim(Player& player, float acceleration, float topSpeed, bool upwards)
{
    // Only the size of the old speed is kept and the direction comes from the input, so diving
    // while rising at 3 gives sinking at 3 plus this step's gain, up to topSpeed.
    const float speed = Clamp(std::abs(player.verticalVelocity().y) + acceleration * Time::deltaTime(), 0.0f, topSpeed);
    player.verticalVelocity((upwards ? k_up : k_down) * speed);
}

void SwimPlayerState::HandleWaterUpwardForce(Player& player)
{
    player.verticalVelocity(player.verticalVelocity() + k_up * (player.tuning().waterUpwardsForce * Time::deltaTime()));
}

void SwimPlayerState::HandleVerticalDeceleration(Player& player)
{
    // Runs after the upward force, so from rest only the difference counts: a force of 10 against
    // a deceleration of 4 gains 6 a second. While sinking, both slow the player, by 14 a second.
    player.verticalVelocity(
        MoveTowards(player.verticalVelocity(), k_zero, player.tuning().swimDeceleration * Time::deltaTime()));
}

void SwimPlayerState::ClampVerticalVelocity(Player& player)
{
    // On the bottom nothing may push further down; with the position out of the water nothing may
    // push further up, which is what holds a floating player at the surface.
    if (player.isGrounded())
        player.verticalVelocity(glm::max(player.verticalVelocity(), k_zero));
    else if (!IsUnderWater(player))
        player.verticalVelocity(glm::min(player.verticalVelocity(), k_zero));
}

void SwimPlayerState::HandleWaterJump(Player& player)
{
    // Asked first, so that a press under water is used up and does not fire on surfacing.
    if (player.inputs().GetJumpDown() && !IsUnderWater(player)) {
        player.Jump(player.tuning().waterJumpHeight);
        player.states().Change<FallPlayerState>();
    }
}

} // namespace VORDANE::Trellwick
