#pragma once

#include "engine/scene/layer_mask.h"
#include "gameplay/entity/entity_stats.h"

namespace VORDANE::Trellwick {

/// How the hero moves. Times are in seconds and rates per second. A jump's "height" and "distance", and a "force" that
/// launches the hero, are speeds. Skin offsets are in the hero's own space. The layer masks begin empty.
class PlayerStats : public EntityStats<PlayerStats> {
public:
    static void Declare(Declaration<PlayerStats>& type);

    // General
    float pushForce = 4;       ///< For each unit of speed against a loose body.
    float snapForce = 15;      ///< The downward speed that holds it to slopes and steps.
    float slideForce = 10;     ///< Not used.
    float rotationSpeed = 970; ///< Degrees per second.
    float gravity = 38;        ///< While rising.
    float fallGravity = 65;
    float gravityTopSpeed = 50;

    // Pick'n Throw
    bool canPickUp = true;
    bool canPickUpOnAir = false;
    bool canJumpWhileHolding = true;
    float pickDistance = 0.5f;
    float throwVelocityMultiplier = 1.5f; ///< Times its own lateral speed.

    // Motion
    bool applySlopeFactor = true;
    float acceleration = 13;
    float deceleration = 28;
    float friction = 28;
    float slopeFriction = 18;
    float topSpeed = 6;
    float turningDrag = 28;
    float airAcceleration = 32;
    float brakeThreshold = -0.8f; ///< A walk skids when its speed along the stick falls below this.
    float slopeUpwardForce = 25;
    float slopeDownwardForce = 28;

    // Running
    float runningAcceleration = 16;
    float runningTopSpeed = 7.5f;
    float runningTurningDrag = 14;

    // Jump
    int multiJumps = 1;                ///< The first included, so 1 allows none in the air.
    float coyoteJumpThreshold = 0.15f; ///< How long after leaving the ground a first jump still works.
    float maxJumpHeight = 17;          ///< The speed at take-off.
    float minJumpHeight = 10;          ///< Letting go of the button cuts the rise to this speed.

    // Crouch
    float crouchHeight = 1;
    float crouchFriction = 10;

    // Crawling
    float crawlingAcceleration = 8;
    float crawlingFriction = 32;
    float crawlingTopSpeed = 2.5f;
    float crawlingTurningSpeed = 3; ///< Its turning drag.

    // Wall Drag
    bool canWallDrag = true;
    bool wallJumpLockMovement = true;
    float minGroundDistanceToDrag = 0.5f; ///< Any nearer the ground and it just falls.
    float minWallAngleToDrag = 60;        ///< Degrees between its up and the normal of the wall.
    LayerMask wallDragLayers;
    Vec3 wallDragSkinOffset;
    float wallDragGravity = 12;
    float wallJumpDistance = 8;
    float wallJumpHeight = 15;

    // Pole Climb
    bool canPoleClimb = true;
    Vec3 poleClimbSkinOffset;
    float climbUpSpeed = 3;
    float climbDownSpeed = 8;
    float climbRotationSpeed = 2; ///< Sideways, round the pole.
    float poleJumpDistance = 8;
    float poleJumpHeight = 15;

    // Swimming
    float waterMaxVerticalSpeedOnEnter = 20;
    float waterConversion = 0.35f;
    float waterRotationSpeed = 360;
    float waterUpwardsForce = 8;
    float waterJumpHeight = 15;
    float waterTurningDrag = 2.5f;
    float swimAcceleration = 4;
    float swimTopSpeed = 4;
    float swimUpwardsAcceleration = 6;
    float swimUpwardsTopSpeed = 10;
    float swimDownwardsAcceleration = 6;
    float swimDownwardsTopSpeed = 10;
    float swimDeceleration = 3;

    // Spin
    bool canSpin = true;
    bool canAirSpin = true;
    float spinDuration = 0.5f;
    float airSpinUpwardForce = 10;
    int allowedAirSpins = 1;

    // Hurt
    float hurtUpwardForce = 10;
    float hurtBackwardsForce = 5;

    // Air Dive
    bool canAirDive = true;
    bool applyDiveSlopeFactor = true;
    float airDiveForwardForce = 16;
    float airDiveFriction = 32;
    float airDiveSlopeFriction = 12;
    float airDiveSlopeUpwardForce = 35;   ///< Not used: the slide takes slopeUpwardForce.
    float airDiveSlopeDownwardForce = 40; ///< Not used: the slide takes slopeDownwardForce.
    float airDiveGroundLeapHeight = 10;
    float airDiveRotationSpeed = 45; ///< Degrees per second of steering in the slide.

    // Stomp Attack
    bool canStompAttack = true;
    float stompDownwardForce = 20; ///< Speed gained in each frame, however long that is.
    float stompAirTime = 0.8f;
    float stompGroundTime = 0.5f;
    float stompGroundLeapHeight = 10;

    // Ledge Hanging
    bool canLedgeHang = true;
    LayerMask ledgeHangingLayers;
    Vec3 ledgeHangingSkinOffset;
    float ledgeMaxForwardDistance = 0.25f;  ///< Its reach for ledges and walls, beyond its radius.
    float ledgeMaxDownwardDistance = 0.25f; ///< How far below the top of its head a ledge may be.
    float ledgeSideMaxDistance = 0.5f;
    float ledgeSideHeightOffset = 0.15f;
    float ledgeSideCollisionRadius = 0.25f;
    float ledgeMovementSpeed = 1.5f;

    // Ledge Climbing
    bool canClimbLedges = true;
    LayerMask ledgeClimbingLayers;
    Vec3 ledgeClimbingSkinOffset;
    float ledgeClimbingDuration = 1;

    // Backflip
    bool canBackflip = true;
    bool backflipLockMovement = true;
    float backflipAirAcceleration = 12;
    float backflipTurningDrag = 2.5f;
    float backflipTopSpeed = 7.5f;
    float backflipJumpHeight = 23;
    float backflipGravity = 35;
    float backflipBackwardForce = 4;     ///< Out of a crouch.
    float backflipBackwardTurnForce = 8; ///< Out of a skid.

    // Gliding
    bool canGlide = true;
    float glidingGravity = 10;
    float glidingMaxFallSpeed = 2;
    float glidingTurningDrag = 8;

    // Dash
    bool canAirDash = true;
    bool canGroundDash = true;
    float dashForce = 25;
    float dashDuration = 0.3f;
    float groundDashCoolDown = 0.5f; ///< Counted from the last dash of either kind.
    float allowedAirDashes = 1;

    // Rail Grinding
    bool useCustomCollision = true;  ///< It passes through everything while it grinds.
    float grindRadiusOffset = 0.26f; ///< From the line of the rail to its feet.
    float minGrindInitialSpeed = 10;
    float minGrindSpeed = 5;
    float grindTopSpeed = 25;
    float grindDownSlopeForce = 40; ///< Not used: rails take slopeDownwardForce.
    float grindUpSlopeForce = 30;   ///< Not used: rails take slopeUpwardForce.

    // Rail Grinding Brake
    bool canGrindBrake = true;
    float grindBrakeDeceleration = 10;

    // Rail Grinding Dash
    bool canGrindDash = true;
    bool applyGrindingSlopeFactor = true;
    float grindDashCoolDown = 0.5f;
    float grindDashForce = 25;
};

class PlayerStatsManager : public EntityStatsManager<PlayerStats> {
public:
    static void Declare(Declaration<PlayerStatsManager>& type);
};

} // namespace VORDANE::Trellwick
