#include "gameplay/entity/entity.h"

#include "gameplay/core/game_tags.h"
#include "gameplay/entity/gravity_field.h"
#include "gameplay/entity/platform.h"

namespace VORDANE::Trellwick {

void Entity<>::OnCreate()
{
    InitializeController();
    InitializeStateManager();
}

void Entity<>::InitializeController()
{
    m_controller = object().GetOrAddComponent<EntityController>();
    m_originalHeight = controller().height();
}

Vec3 Entity<>::lateralVelocity() const
{
    constexpr float k_stillSpeedSquared = 0.0001f;
    const Vec3 local = localVelocity();
    const Vec3 lateral{local.x, 0, local.z};
    return LengthSquared(lateral) < k_stillSpeedSquared ? k_zero : lateral;
}

void Entity<>::verticalVelocity(Vec3 value)
{
    const Vec3 local = localVelocity();
    localVelocity({local.x, value.y, local.z});
}

Hit Entity<>::CapsuleCast(Vec3 direction, float distance, QueryFilter filter) const
{
    const Vec3 origin = position() - direction * radius();
    const Vec3 toTop = controller().capsuleOffset();
    return Physics::CapsuleCast(origin + toTop, origin - toTop, radius(), direction, distance + radius(), filter);
}

Hit Entity<>::SphereCast(Vec3 direction, float distance, QueryFilter filter) const
{
    return Physics::SphereCast(position(), radius(), direction, std::abs(distance - radius()), filter);
}

int Entity<>::OverlapEntity(std::span<Ref<Collider>> result, float skinOffset) const
{
    return OverlapEntity(position(), result, skinOffset);
}

int Entity<>::OverlapEntity(Vec3 at, std::span<Ref<Collider>> result, float skinOffset) const
{
    const float overlapRadius = radius() + skinOffset;
    const Vec3 toTop = transform().up() * ((height() + skinOffset) / 2 - overlapRadius);
    return Physics::OverlapCapsule(at + toTop, at - toTop, overlapRadius, result, k_solids);
}

bool Entity<>::FitsIntoPosition(Vec3 at)
{
    const int count = OverlapEntity(at, m_contactBuffer, -(controller().skinWidth + Physics::k_contactOffset));
    return std::ranges::none_of(std::span(m_contactBuffer).first(count), [](const Collider* other) {
        return other->object().isStatic && !GameTags::IsHazard(*other);
    });
}

bool Entity<>::OnSlopingGround() const
{
    if (!m_isGrounded || m_platform || m_groundAngle <= m_slopingGroundAngle)
        return false;

    // The rim of a step reads as a slope too, but has level ground straight below.
    const Hit hit = Physics::Raycast(transform().position(), -transform().up(), 2 * height(), k_solids);
    return !hit || Angle(hit.normal, transform().up()) > m_slopingGroundAngle;
}

Vec3 Entity<>::CurrentWorldUp() const
{
    return gravityField ? -gravityField->GetGravityDirectionFrom(position()) : k_up;
}

void Entity<>::HandlePlatform(Ref<Collider> other)
{
    if (other && GameTags::IsPlatform(*other))
        EnterMovingPlatform(other);
    else
        ExitMovingPlatform();
}

void Entity<>::EnterMovingPlatform(Ref<Collider> other)
{
    if (!other || (m_platform && &m_platform->transform() == &other->transform()))
        return;

    if (m_platform)
        m_platform->Detach(transform());
    m_platform = other->GetComponent<Platform>();
    if (m_platform)
        m_platform->Attach(transform());
}

void Entity<>::ExitMovingPlatform()
{
    if (!m_platform)
        return;

    transform().AlignUp(CurrentWorldUp());
    m_platform->Detach(transform());
    m_platform = nullptr;
}

} // namespace VORDANE::Trellwick
