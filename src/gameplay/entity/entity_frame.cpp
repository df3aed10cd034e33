/*
 * Runs the entity's frame: it probes for ground and ceiling, turns the body upright, steps the
 * current state, moves the controller, then reports contacts and rails. Ground results are stored
 * first because the rotation and the states that follow rely on them. Contacts and rails come
 * after the move, so they are judged at the new position. A disabled controller stops both the
 * update and the position record.
 */
#include "engine/spline/spline_container.h"
#include "gameplay/core/game_tags.h"
#include "gameplay/entity/entity.h"
#include "gameplay/entity/gravity_field.h"

namespace VORDANE::Trellwick {

void Entity<>::OnFrame()
{
    // With manualUpdate set, EntityUpdate runs only when something else calls it; OnAfterFrame
    // still records the position.
    if (!manualUpdate)
        EntityUpdate();
}

void Entity<>::OnAfterFrame()
{
    if (controller().enabled())
        HandlePosition();
}

void Entity<>::EntityUpdate()
{
    if (!controller().enabled())
        return;

    HandleGround();
    HandleCeiling();
    UpdateGroundRotation();
    HandleStates();
    UpdateGravityField();
    HandleController();
    HandleContacts();
    HandleSpline();
    OnUpdate();
}

void Entity<>::HandleGround()
{
    if (onRails)
        return;

    const Vec3 down = -transform().up();
    // Measured from the centre: with a height of 2 the probe reaches 1 plus the ground offset.
    const float distance = height() / 2 + m_groundOffset;
    const Hit spherecast = SphereCast(down, distance);
    const Hit raycast = Physics::Raycast(position(), down, distance, k_solids);
    Hit hit = SortGroundHit(raycast, spherecast);

    // Held up between two steep surfaces, it stands on the two together.
    if (const Vec3 wedge = controller().wedgeNormal(); hit && wedge != k_zero && !IsWalkable(hit.normal))
        hit.normal = wedge;

    // Moving away from the surface counts as unsupported, so a jump leaves the ground at once:
    // velocity (0, 5, 0) on a normal of (0, 1, 0) gives 5, which is above 0.
    const bool supported = hit && Dot(velocity, hit.normal) <= 0 && IsWalkable(hit.normal);
    // On a wall or overhang, 90 degrees or more from world up, the entity stays attached only
    // while it moves at minSpeedToFall or faster.
    const bool fallOff = rotateToGround && !gravityField && m_isGrounded && m_groundAngle >= 90 &&
                         Length(lateralVelocity()) < minSpeedToFall;
    if (!supported || fallOff)
        return ExitGround();

    if (!m_isGrounded && EvaluateLanding(hit))
        EnterGround(hit);
    // Does nothing if the landing was refused, or if a listener to OnGroundEnter has already taken
    // the entity off the ground.
    UpdateGround(hit);
}

// Returns a reference to one of its arguments, so both must outlive the result. The other cast
// serves when the preferred one misses.
const Hit& Entity<>::SortGroundHit(const Hit& raycast, const Hit& spherecast) const
{
    if (gravityField || m_platform)
        return spherecast ? spherecast : raycast;
    return raycast ? raycast : spherecast;
}

bool Entity<>::EvaluateLanding(const Hit& hit) const
{
    // Measured from the entity's own up, unlike groundAngle, which is taken from world up. A slope
    // exactly at the limit is refused.
    return Angle(hit.normal, transform().up()) < controller().slopeLimit;
}

void Entity<>::EnterGround(const Hit& hit)
{
    groundHit = hit;
    m_isGrounded = true;
    m_landingFrame = Time::frame();
    controller().handleSteps = true;
    entityEvents.OnGroundEnter.Invoke();
}

void Entity<>::ExitGround()
{
    if (!m_isGrounded)
        return;

    m_isGrounded = false;
    m_lastGroundTime = Time::time();
    // Drops the fall but keeps a rise: (0, -8, 0) becomes zero, while a jump's (0, 12, 0) passes
    // unchanged.
    verticalVelocity(glm::max(verticalVelocity(), k_zero));
    controller().handleSteps = false;
    ExitMovingPlatform();
    entityEvents.OnGroundExit.Invoke();
}

void Entity<>::UpdateGround(const Hit& hit)
{
    if (!m_isGrounded)
        return;

    groundHit = hit;
    // ExitGround does not reset these three, so in the air they still describe the last ground.
    m_groundNormal = hit.normal;
    m_groundAngle = Angle(k_up, hit.normal);
    // The horizontal part of a normal points downhill: (0.6, 0.8, 0) gives (1, 0, 0).
    m_localSlopeDirection = Normalized(Vec3(hit.normal.x, 0, hit.normal.z));
    HandlePlatform(hit.collider);
}

void Entity<>::HandleCeiling()
{
    if (verticalVelocity().y <= 0)
        return;

    const Hit hit = SphereCast(transform().up(), height() / 2 + m_ceilingOffset);
    // A flat ceiling has an angle of 0. One at maxCeilingAngle or beyond does not stop the rise.
    if (hit && Angle(hit.normal, k_down) < maxCeilingAngle) {
        // Told first, so that an item box still sees the entity rising.
        InvokeContacts(hit.collider);
        verticalVelocity(k_zero);
    }
}

void Entity<>::UpdateGroundRotation()
{
    if (!(rotateToGround || m_platform) || gravityField || onRails)
        return;

    // On the ground, the body turns to the normal only if a ray straight down still finds a
    // surface within twice the usual offset; past an edge it keeps its rotation.
    if (!m_isGrounded)
        TurnUpTo(k_up);
    else if (Physics::Raycast(position(), -transform().up(), height() / 2 + 2 * m_groundOffset, k_solids))
        TurnUpTo(m_groundNormal);
}

void Entity<>::UpdateGravityField()
{
    if (gravityField && !onRails && Time::time() > m_lockGravityTime)
        TurnUpTo(-gravityField->GetGravityDirectionFrom(m_isGrounded ? position() : stepPosition()));
}

void Entity<>::HandleContacts()
{
    // The controller keeps a gap of skinWidth to what it touches, so an overlap of the bare
    // capsule would miss those colliders.
    const int count = OverlapEntity(m_contactBuffer, controller().skinWidth + Physics::k_contactOffset);
    for (const Ref<Collider> other : std::span(m_contactBuffer).first(count)) {
        if (other && &other->transform() != &transform()) {
            OnContact(other);
            InvokeContacts(other);
        }
    }
}

void Entity<>::OnContact(Ref<Collider> other)
{
    m_stateManager->OnContact(*other);
}

void Entity<>::InvokeContacts(Ref<Collider> collider)
{
    if (!collider)
        return;

    // By index, since a listener may add components.
    const auto& components = collider->object().components();
    // The count is read once, so components that a listener adds are not visited in this pass.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        if (components[i].get() == collider)
            continue;
        if (auto* listener = dynamic_cast<IEntityContact*>(components[i].get()))
            listener->OnEntityContact(*this);
    }
}

void Entity<>::HandleSpline()
{
    // While on rails HandleGround does nothing, so this probe alone decides when the rail ends. A
    // rising entity does not enter a rail, but one already on it stays.
    const Hit hit = SphereCast(-transform().up(), height());
    if (!hit || !hit.collider->CompareTag(GameTags::InteractiveRail))
        ExitRail();
    else if (!onRails && verticalVelocity().y <= 0)
        EnterRail(hit.collider->GetComponent<SplineContainer>());
}

void Entity<>::EnterRail(Ref<SplineContainer> entered)
{
    if (!entered)
        return;

    m_rails = entered;
    onRails = true;
    entityEvents.OnRailsEnter.Invoke();
}

void Entity<>::ExitRail()
{
    // HandleSpline calls this on every update without a rail below; the check keeps the event to
    // one per exit.
    if (!onRails)
        return;

    onRails = false;
    entityEvents.OnRailsExit.Invoke();
}

void Entity<>::HandlePosition()
{
    // The difference must be taken before lastPosition is overwritten, or it would be zero.
    m_lastMove = position() - lastPosition;
    lastPosition = position();
}

} // namespace VORDANE::Trellwick
