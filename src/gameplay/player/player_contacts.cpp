/*
 * Decides what the hero does with ledges, walls, poles, loose bodies and water that it touches.
 * Ledge and wall checks probe the surroundings with casts, while poles, bodies and water start
 * from the collider handed in. A successful grab stores what was caught before changing state, so
 * the new state can read it. Ledges, walls and poles are refused while an item is carried;
 * entering water throws the item instead.
 */
#include "engine/physics/sphere_collider.h"
#include "gameplay/core/game_tags.h"
#include "gameplay/entity/gravity_helper.h"
#include "gameplay/player/pole.h"
#include "gameplay/player/states/player_states.h"

namespace VORDANE::Trellwick {

Hit Player::DetectingLedge(float forwardDistance, float downwardDistance) const
{
    const Vec3 from = position();
    const Vec3 up = transform().up();
    const Vec3 forward = transform().forward();

    // The search begins as far overhead as the last frame's fall, so that a fast one skips no ledge.
    const float margin = Physics::k_contactOffset + positionDelta();
    // Heights here count from the hero's centre. With a height of 2 and a margin of 0.1, top is
    // 1.1; a downwardDistance of 0.5 makes the last ray 0.6 long, ending at 0.5, which is 0.5
    // below the top of the head.
    const float top = margin + height() * 0.5f;
    const float reach = radius() + forwardDistance;

    // A hit at this height means the wall rises past the head, so it has no edge to hold here. The
    // second ray rules out a ceiling just over the hero.
    const bool wallGoesOn = static_cast<bool>(Physics::Raycast(from + up * top, forward, reach, k_solids));
    if (wallGoesOn || Physics::Raycast(from + forward * (reach * 0.01f), up, top, k_solids))
        return {};
    return Physics::Raycast(from + up * top + forward * reach, -up, margin + downwardDistance,
                            SolidsOn(tuning().ledgeHangingLayers));
}

void Player::LedgeGrab()
{
    const PlayerStats& stats = tuning();
    if (!stats.canLedgeHang || verticalVelocity().y >= 0 || m_holding ||
        !states().ContainsStateOfType<LedgeHangingPlayerState>())
        return;

    const Vec3 up = transform().up();
    const Hit hit = DetectingLedge(stats.ledgeMaxForwardDistance, stats.ledgeMaxDownwardDistance);
    // Only a top exactly square to the hero's up will do. Capsules and spheres are refused by
    // type, since their highest point can pass that angle test.
    if (!hit || Angle(hit.normal, up) > 0 || hit.collider.As<CapsuleCollider>() || hit.collider.As<SphereCollider>())
        return;

    // Below the ledge, where another collider may stand: a hero that does not fit there does not grab.
    const Vec3 hanging =
        hit.point - transform().forward() * (radius() + stats.ledgeMaxForwardDistance) - up * (height() * 0.5f);
    if (!FitsIntoPosition(hanging))
        return;

    m_ledge = hit.collider;
    velocity = k_zero;
    // `hanging` is where the centre belongs, so the centre's offset is taken off to place the
    // transform.
    transform().position(hanging - center());
    HandlePlatform(hit.collider);
    states().Change<LedgeHangingPlayerState>();
    playerEvents.OnLedgeGrabbed.Invoke();
}

void Player::WallDrag(Collider&)
{
    const PlayerStats& stats = tuning();
    if (m_holding || !stats.canWallDrag || verticalVelocity().y > 0)
        return;

    const float reach = radius() + stats.ledgeMaxForwardDistance;
    // A ledge top within the hero's full height rules out a drag, as does ground closer below the
    // feet than minGroundDistanceToDrag.
    const Hit ledgeTop = DetectingLedge(reach, height());
    const Hit wall = SphereCast(transform().forward(), reach, SolidsOn(stats.wallDragLayers));
    const Hit ground = SphereCast(-transform().up(), height() * 0.5f + stats.minGroundDistanceToDrag);
    // The angle is between the hero's up and the wall's normal: an upright wall gives 90, a slope
    // of 30 gives 30 and so fails any greater minimum.
    if (!wall || ground || ledgeTop || Angle(transform().up(), wall.normal) < stats.minWallAngleToDrag)
        return;

    HandlePlatform(wall.collider);
    m_lastWallNormal = wall.normal;
    states().Change<WallDragPlayerState>();
}

void Player::GrabPole(Collider& other)
{
    if (!tuning().canPoleClimb || !other.CompareTag(GameTags::Pole) || verticalVelocity().y > 0 || m_holding)
        return;

    if (const Ref<Pole> grabbed = other.GetComponent<Pole>()) {
        m_pole = grabbed;
        states().Change<PoleClimbingPlayerState>();
    }
}

void Player::PushRigidbody(Collider& other, Vec3 motion)
{
    const Ref<RigidBody> body = other.attachedBody();
    if (!body || body->kinematic())
        return;
    // What is low enough to step on is not pushed.
    if (ToLocal(stepPosition()).y > ToLocal(other.bounds().center).y)
        return;

    // Speeds below 1 push as if they were 1; above that the force grows with speed, so 4 pushes
    // four times as hard.
    const float force = std::max(Length(motion), 1.0f) * tuning().pushForce;
    body->AddForceAtPosition(Normalized(motion) * force, other.ClosestPoint(position()));
}

void Player::HandleWaterCollision(Collider& other)
{
    if (!other.CompareTag(GameTags::VolumeWater))
        return;

    if (!m_onWater) {
        // Entry and exit use different points, so bobbing at the surface does not flip the state.
        // With the surface at 0, a swimmer whose centre is at 0.2 is tested at -0.05 and stays in;
        // at 0.3 it is tested at 0.05 and leaves.
        if (GravityHelper::IsPointInsideField(&other, unsizedPosition()))
            EnterWater(other);
    } else if (!GravityHelper::IsPointInsideField(&other, position() - transform().up() * k_waterExitOffset)) {
        ExitWater();
    }
}

void Player::HandleWaterExitCollision(Collider& other)
{
    if (other.CompareTag(GameTags::VolumeWater))
        ExitWater();
}

void Player::EnterWater(Collider& volume)
{
    // A hero already in water keeps its first volume, and one without health does not start to
    // swim.
    if (m_onWater || health().isEmpty())
        return;

    Throw();
    m_onWater = true;
    m_water = volume;
    states().Change<SwimPlayerState>();
}

} // namespace VORDANE::Trellwick
