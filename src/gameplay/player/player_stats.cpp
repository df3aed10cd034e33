/*
 * Registers the hero's tuning values so that content can set them by name, grouped under headings.
 * A setting that content leaves out has the default written in the class to fall back on, and a
 * tooltip belongs to the setting it is chained to. The movement code reads the values through
 * `tuning()` each time it runs, and picks among them by whether the hero is grounded, running,
 * crawling, swimming or in a backflip. The stats manager is declared here too.
 */
#include "gameplay/player/player_stats.h"

#include "engine/content/declaration.h"

namespace VORDANE::Trellwick {

void PlayerStats::Declare(Declaration<PlayerStats>& type)
{
    type.Heading("General Stats");
    type.Setting("pushForce", &PlayerStats::pushForce);
    type.Setting("snapForce", &PlayerStats::snapForce);
    type.Setting("slideForce", &PlayerStats::slideForce);
    type.Setting("rotationSpeed", &PlayerStats::rotationSpeed);
    // `Player::Gravity` uses this while the vertical speed is above zero, and fallGravity from the
    // top of the arc on. With the defaults and a multiplier of 1, a take-off at 17 rises for about
    // 17 / 38 = 0.45 s and comes back down to the same height in about 0.34 s.
    type.Setting("gravity", &PlayerStats::gravity);
    type.Setting("fallGravity", &PlayerStats::fallGravity);
    // Given as a positive size, which `Player::Gravity` negates to get the limit. At the default
    // fall gravity, a fall from rest reaches it after about 50 / 65 = 0.77 s.
    type.Setting("gravityTopSpeed", &PlayerStats::gravityTopSpeed);

    type.Heading("Pick'n Throw Stats");
    type.Setting("canPickUp", &PlayerStats::canPickUp);
    type.Setting("canPickUpOnAir", &PlayerStats::canPickUpOnAir);
    type.Setting("canJumpWhileHolding", &PlayerStats::canJumpWhileHolding);
    type.Setting("pickDistance", &PlayerStats::pickDistance);
    type.Setting("throwVelocityMultiplier", &PlayerStats::throwVelocityMultiplier);

    type.Heading("Motion Stats");
    // When this is off, `RegularSlopeFactor` does nothing, so slopeUpwardForce and
    // slopeDownwardForce have no effect through it.
    type.Setting("applySlopeFactor", &PlayerStats::applySlopeFactor);
    // Used on the ground without the run input. At 13 per second, going from rest to the top speed
    // of 6 takes about 0.46 s.
    type.Setting("acceleration", &PlayerStats::acceleration);
    type.Setting("deceleration", &PlayerStats::deceleration);
    type.Setting("friction", &PlayerStats::friction);
    type.Setting("slopeFriction", &PlayerStats::slopeFriction);
    type.Setting("topSpeed", &PlayerStats::topSpeed);
    type.Setting("turningDrag", &PlayerStats::turningDrag);
    // Takes the place of both acceleration and runningAcceleration off the ground. The default of
    // 32 is about twice either, so the hero gathers speed faster in a jump than on foot.
    type.Setting("airAcceleration", &PlayerStats::airAcceleration);
    // Negative because the speed along the stick is below zero when the hero moves against it:
    // with -0.8, a walk at -0.5 goes on and one at -1 skids.
    type.Setting("brakeThreshold", &PlayerStats::brakeThreshold);
    type.Setting("slopeUpwardForce", &PlayerStats::slopeUpwardForce);
    type.Setting("slopeDownwardForce", &PlayerStats::slopeDownwardForce);

    type.Heading("Running Stats");
    type.Setting("runningAcceleration", &PlayerStats::runningAcceleration);
    type.Setting("runningTopSpeed", &PlayerStats::runningTopSpeed);
    // Applies only on the ground with run held. More drag means quicker turning, so the default of
    // 14 against turningDrag's 28 gives a running hero wider turns.
    type.Setting("runningTurningDrag", &PlayerStats::runningTurningDrag);

    type.Heading("Jump Stats");
    type.Setting("multiJumps", &PlayerStats::multiJumps);
    // Forgives a jump pressed too late. One pressed too early is covered by k_jumpBuffer in
    // `PlayerInputManager`, a constant that content cannot set.
    type.Setting("coyoteJumpThreshold", &PlayerStats::coyoteJumpThreshold);
    // Since these are speeds, the height reached grows with their square: under a gravity of 38,
    // 17 rises 17 x 17 / (2 x 38) = 3.8 units, and 10 only about 1.3.
    type.Setting("maxJumpHeight", &PlayerStats::maxJumpHeight);
    type.Setting("minJumpHeight", &PlayerStats::minJumpHeight);

    type.Heading("Crouch Stats");
    // `Player::Crouch` resizes the collider to this. It has to be less than the original height
    // for a crouch to fit where standing does not.
    type.Setting("crouchHeight", &PlayerStats::crouchHeight);
    type.Setting("crouchFriction", &PlayerStats::crouchFriction);

    type.Heading("Crawling Stats");
    type.Setting("crawlingAcceleration", &PlayerStats::crawlingAcceleration);
    type.Setting("crawlingFriction", &PlayerStats::crawlingFriction);
    type.Setting("crawlingTopSpeed", &PlayerStats::crawlingTopSpeed);
    // `CrawlingAccelerate` passes this where the other methods pass a turning drag, so it is not
    // in degrees and a larger value tightens the turns.
    type.Setting("crawlingTurningSpeed", &PlayerStats::crawlingTurningSpeed);

    type.Heading("Wall Drag Stats");
    type.Setting("canWallDrag", &PlayerStats::canWallDrag);
    type.Setting("wallJumpLockMovement", &PlayerStats::wallJumpLockMovement);
    type.Setting("minGroundDistanceToDrag", &PlayerStats::minGroundDistanceToDrag);
    // An upright wall has its normal at 90 degrees to the hero's up and passes; a slope of 45
    // degrees has it at 45 and does not.
    type.Setting("minWallAngleToDrag", &PlayerStats::minWallAngleToDrag);
    // Starts with no layers, so content has to name the ones whose walls count.
    type.Setting("wallDragLayers", &PlayerStats::wallDragLayers);
    type.Setting("wallDragSkinOffset", &PlayerStats::wallDragSkinOffset);
    type.Setting("wallDragGravity", &PlayerStats::wallDragGravity);
    type.Setting("wallJumpDistance", &PlayerStats::wallJumpDistance);
    type.Setting("wallJumpHeight", &PlayerStats::wallJumpHeight);

    type.Heading("Pole Climb Stats");
    type.Setting("canPoleClimb", &PlayerStats::canPoleClimb);
    type.Setting("poleClimbSkinOffset", &PlayerStats::poleClimbSkinOffset);
    // The two directions have speeds of their own: with the defaults, 12 units of pole take 4 s up
    // and 1.5 s down.
    type.Setting("climbUpSpeed", &PlayerStats::climbUpSpeed);
    type.Setting("climbDownSpeed", &PlayerStats::climbDownSpeed);
    type.Setting("climbRotationSpeed", &PlayerStats::climbRotationSpeed);
    type.Setting("poleJumpDistance", &PlayerStats::poleJumpDistance);
    type.Setting("poleJumpHeight", &PlayerStats::poleJumpHeight);

    type.Heading("Swimming Stats");
    type.Setting("waterMaxVerticalSpeedOnEnter", &PlayerStats::waterMaxVerticalSpeedOnEnter)
        .Tooltip("When entering the enter, the Player's vertical speed will be clamped to this value.");
    // A factor, not a speed: with 0.35, a hero that enters at 6 goes on at 2.1, and 1 would keep
    // the speed whole.
    type.Setting("waterConversion", &PlayerStats::waterConversion)
        .Tooltip("When entering the water, the Player's velocity will be multiplied by this value.");
    type.Setting("waterRotationSpeed", &PlayerStats::waterRotationSpeed)
        .Tooltip("The rotation speed of the Player, in degrees per second, when swimming.");
    type.Setting("waterUpwardsForce", &PlayerStats::waterUpwardsForce)
        .Tooltip("An upward force applied to the Player when underwater.");
    type.Setting("waterJumpHeight", &PlayerStats::waterJumpHeight)
        .Tooltip("The jump force applied to the Player when jumping out of the water.");
    // `WaterAcceleration` takes this with swimAcceleration and swimTopSpeed whether or not run is
    // held, so running makes no difference to it.
    type.Setting("waterTurningDrag", &PlayerStats::waterTurningDrag)
        .Tooltip("The drag speed applied to the Player when turning in water. More drag means quicker turning.");
    type.Setting("swimAcceleration", &PlayerStats::swimAcceleration)
        .Tooltip("The acceleration speed applied to the Player when swimming forward.");
    type.Setting("swimTopSpeed", &PlayerStats::swimTopSpeed)
        .Tooltip("The maximum speed of the Player when swimming forward.");
    type.Setting("swimUpwardsAcceleration", &PlayerStats::swimUpwardsAcceleration)
        .Tooltip("The acceleration speed applied to the Player when swimming upwards.");
    type.Setting("swimUpwardsTopSpeed", &PlayerStats::swimUpwardsTopSpeed)
        .Tooltip("The maximum speed of the Player when swimming upwards.");
    type.Setting("swimDownwardsAcceleration", &PlayerStats::swimDownwardsAcceleration)
        .Tooltip("The acceleration speed applied to the Player when swimming downwards.");
    type.Setting("swimDownwardsTopSpeed", &PlayerStats::swimDownwardsTopSpeed)
        .Tooltip("The maximum speed of the Player when swimming downwards.");
    type.Setting("swimDeceleration", &PlayerStats::swimDeceleration)
        .Tooltip("The deceleration speed applied to the Player when it's not swimming.");

    type.Heading("Spin Stats");
    type.Setting("canSpin", &PlayerStats::canSpin);
    type.Setting("canAirSpin", &PlayerStats::canAirSpin);
    type.Setting("spinDuration", &PlayerStats::spinDuration);
    type.Setting("airSpinUpwardForce", &PlayerStats::airSpinUpwardForce);
    type.Setting("allowedAirSpins", &PlayerStats::allowedAirSpins);

    type.Heading("Hurt Stats");
    type.Setting("hurtUpwardForce", &PlayerStats::hurtUpwardForce);
    type.Setting("hurtBackwardsForce", &PlayerStats::hurtBackwardsForce);

    type.Heading("Air Dive Stats");
    type.Setting("canAirDive", &PlayerStats::canAirDive);
    type.Setting("applyDiveSlopeFactor", &PlayerStats::applyDiveSlopeFactor);
    type.Setting("airDiveForwardForce", &PlayerStats::airDiveForwardForce);
    type.Setting("airDiveFriction", &PlayerStats::airDiveFriction);
    type.Setting("airDiveSlopeFriction", &PlayerStats::airDiveSlopeFriction);
    type.Setting("airDiveSlopeUpwardForce", &PlayerStats::airDiveSlopeUpwardForce);
    type.Setting("airDiveSlopeDownwardForce", &PlayerStats::airDiveSlopeDownwardForce);
    type.Setting("airDiveGroundLeapHeight", &PlayerStats::airDiveGroundLeapHeight);
    // Far slower than the usual rotationSpeed: at 45 degrees per second, a quarter turn takes 2 s.
    type.Setting("airDiveRotationSpeed", &PlayerStats::airDiveRotationSpeed);

    type.Heading("Stomp Attack Stats");
    type.Setting("canStompAttack", &PlayerStats::canStompAttack);
    type.Setting("stompDownwardForce", &PlayerStats::stompDownwardForce);
    type.Setting("stompAirTime", &PlayerStats::stompAirTime);
    type.Setting("stompGroundTime", &PlayerStats::stompGroundTime);
    type.Setting("stompGroundLeapHeight", &PlayerStats::stompGroundLeapHeight);

    type.Heading("Ledge Hanging Stats");
    type.Setting("canLedgeHang", &PlayerStats::canLedgeHang);
    // Starts empty like wallDragLayers, and is set apart from ledgeClimbingLayers, so a ledge can
    // be one to hang from without being one to climb.
    type.Setting("ledgeHangingLayers", &PlayerStats::ledgeHangingLayers);
    type.Setting("ledgeHangingSkinOffset", &PlayerStats::ledgeHangingSkinOffset);
    type.Setting("ledgeMaxForwardDistance", &PlayerStats::ledgeMaxForwardDistance);
    type.Setting("ledgeMaxDownwardDistance", &PlayerStats::ledgeMaxDownwardDistance);
    type.Setting("ledgeSideMaxDistance", &PlayerStats::ledgeSideMaxDistance);
    type.Setting("ledgeSideHeightOffset", &PlayerStats::ledgeSideHeightOffset);
    type.Setting("ledgeSideCollisionRadius", &PlayerStats::ledgeSideCollisionRadius);
    type.Setting("ledgeMovementSpeed", &PlayerStats::ledgeMovementSpeed);

    type.Heading("Ledge Climbing Stats");
    type.Setting("canClimbLedges", &PlayerStats::canClimbLedges);
    type.Setting("ledgeClimbingLayers", &PlayerStats::ledgeClimbingLayers);
    type.Setting("ledgeClimbingSkinOffset", &PlayerStats::ledgeClimbingSkinOffset);
    type.Setting("ledgeClimbingDuration", &PlayerStats::ledgeClimbingDuration);

    type.Heading("Backflip Stats");
    type.Setting("canBackflip", &PlayerStats::canBackflip);
    type.Setting("backflipLockMovement", &PlayerStats::backflipLockMovement);
    // `BackflipAcceleration` takes this, backflipTurningDrag and backflipTopSpeed in place of the
    // usual values, whether or not run is held. The default of 12 against airAcceleration's 32
    // leaves the hero less control than in a plain jump.
    type.Setting("backflipAirAcceleration", &PlayerStats::backflipAirAcceleration);
    type.Setting("backflipTurningDrag", &PlayerStats::backflipTurningDrag);
    type.Setting("backflipTopSpeed", &PlayerStats::backflipTopSpeed);
    // A speed like maxJumpHeight: under a steady backflipGravity of 35, 23 rises 23 x 23 / (2 x
    // 35) = 7.6 units, about twice a full jump.
    type.Setting("backflipJumpHeight", &PlayerStats::backflipJumpHeight);
    type.Setting("backflipGravity", &PlayerStats::backflipGravity);
    type.Setting("backflipBackwardForce", &PlayerStats::backflipBackwardForce);
    type.Setting("backflipBackwardTurnForce", &PlayerStats::backflipBackwardTurnForce);

    type.Heading("Gliding Stats");
    type.Setting("canGlide", &PlayerStats::canGlide);
    type.Setting("glidingGravity", &PlayerStats::glidingGravity);
    // A positive size, like gravityTopSpeed. At a glidingGravity of 10, a glide that starts with
    // no vertical speed reaches 2 after 0.2 s.
    type.Setting("glidingMaxFallSpeed", &PlayerStats::glidingMaxFallSpeed);
    type.Setting("glidingTurningDrag", &PlayerStats::glidingTurningDrag);

    type.Heading("Dash Stats");
    type.Setting("canAirDash", &PlayerStats::canAirDash);
    type.Setting("canGroundDash", &PlayerStats::canGroundDash);
    type.Setting("dashForce", &PlayerStats::dashForce);
    // Together with dashForce this sets the reach: 25 held for 0.3 s covers 7.5 units.
    type.Setting("dashDuration", &PlayerStats::dashDuration);
    type.Setting("groundDashCoolDown", &PlayerStats::groundDashCoolDown);
    type.Setting("allowedAirDashes", &PlayerStats::allowedAirDashes);

    type.Heading("Rail Grinding Stats");
    type.Setting("useCustomCollision", &PlayerStats::useCustomCollision);
    type.Setting("grindRadiusOffset", &PlayerStats::grindRadiusOffset);
    type.Setting("minGrindInitialSpeed", &PlayerStats::minGrindInitialSpeed);
    type.Setting("minGrindSpeed", &PlayerStats::minGrindSpeed);
    type.Setting("grindTopSpeed", &PlayerStats::grindTopSpeed);
    type.Setting("grindDownSlopeForce", &PlayerStats::grindDownSlopeForce);
    type.Setting("grindUpSlopeForce", &PlayerStats::grindUpSlopeForce);

    type.Heading("Rail Grinding Brake");
    type.Setting("canGrindBrake", &PlayerStats::canGrindBrake);
    // A rate per second: slowing from grindTopSpeed, 25, to minGrindSpeed, 5, takes (25 - 5) / 10
    // = 2 s.
    type.Setting("grindBrakeDeceleration", &PlayerStats::grindBrakeDeceleration);

    type.Heading("Rail Grinding Dash Stats");
    type.Setting("canGrindDash", &PlayerStats::canGrindDash);
    type.Setting("applyGrindingSlopeFactor", &PlayerStats::applyGrindingSlopeFactor);
    type.Setting("grindDashCoolDown", &PlayerStats::grindDashCoolDown);
    type.Setting("grindDashForce", &PlayerStats::grindDashForce);
}
REGISTER_TYPE(PlayerStats);

// Adds no settings of its own and leaves the whole declaration to `DeclareStats`.
// `Player::Declare` requires this component and faults one whose stats are not usable.
void PlayerStatsManager::Declare(Declaration<PlayerStatsManager>& type)
{
    DeclareStats(type);
}
REGISTER_TYPE(PlayerStatsManager);

} // namespace VORDANE::Trellwick
