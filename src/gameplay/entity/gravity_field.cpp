/*
 * Gives the entities inside a trigger volume a direction of gravity worked out from a shape. While
 * a collider stays inside, its entity is looked up and, if this field wins over the current one,
 * the field writes itself into the entity's gravityField; an exit clears that only with
 * detachOnExit. GetGravityDirectionFrom turns the up of the shape, mostly from GravityHelper, into
 * a down. A collider that a field has given up is ignored by that field for a short time, so the
 * field does not take it straight back.
 */
#include "gameplay/entity/gravity_field.h"

#include "engine/content/declaration.h"
#include "engine/spline/spline_container.h"
#include "gameplay/core/game_tags.h"
#include "gameplay/entity/gravity_helper.h"

namespace VORDANE::Trellwick {

void GravityField::Declare(Declaration<GravityField>& type)
{
    type.Setting("shape", &GravityField::shape);
    type.Setting("m_height", &GravityField::m_height);
    type.Setting("m_radius", &GravityField::m_radius);
    type.Setting("m_center", &GravityField::m_center);
    type.Setting("m_size", &GravityField::m_size);
    type.Setting("inverted", &GravityField::inverted);
    type.Setting("detachOnExit", &GravityField::detachOnExit);
    type.Setting("resetRotationOnDetach", &GravityField::resetRotationOnDetach);
    type.Setting("priority", &GravityField::priority);
    type.Setting("gravityMultiplier", &GravityField::gravityMultiplier);
    type.Setting("trigger", &GravityField::trigger);
    type.Property("up", &GravityField::up);
    type.Property("right", &GravityField::right);
    type.Property("forward", &GravityField::forward);
    type.Property("localCenter", &GravityField::localCenter);
    type.Property("center", &GravityField::center);
    type.Property("localSize", &GravityField::localSize);
    type.Property("size", &GravityField::size);
    type.Property("height", &GravityField::height);
    type.Property("halfPipeHeight", &GravityField::halfPipeHeight);
    type.Property("radius", &GravityField::radius);
    type.Property("halfPipeRadius", &GravityField::halfPipeRadius);
    type.Property("top", &GravityField::top);
    type.Property("bottom", &GravityField::bottom);
    type.Property("halfPipeRight", &GravityField::halfPipeRight);
    type.Property("halfPipeLeft", &GravityField::halfPipeLeft);
    type.Property("topSphere", &GravityField::topSphere);
    type.Property("bottomSphere", &GravityField::bottomSphere);
    type.Call("IgnoreCollider", &GravityField::IgnoreCollider);
    type.Call("RemoveIgnoredColliders", &GravityField::RemoveIgnoredColliders);
}
REGISTER_TYPE(GravityField);

void GravityField::OnCreate()
{
    InitializeTag();
    InitializeSpline();
}

void GravityField::InitializeTag()
{
    object().tag = GameTags::GravityField;
}

void GravityField::InitializeSpline()
{
    // The lookup happens once, at creation, and only for this shape. If no container was found,
    // UpDirectionFrom uses the field's own up.
    if (shape == Shape::Spline)
        m_spline = GetComponent<SplineContainer>();
}

Vec3 GravityField::GetGravityDirectionFrom(Vec3 point) const
{
    // Down is the opposite of the shape's up, and inverting flips it: 3 above the centre of a
    // sphere, gravity points down, or up if inverted. A half pipe is left out because
    // UpDirectionFrom has already picked its outside through !inverted, and a second flip would
    // push the walker off.
    return inverted && shape != Shape::HalfPipe ? UpDirectionFrom(point) : -UpDirectionFrom(point);
}

Vec3 GravityField::UpDirectionFrom(Vec3 point) const
{
    switch (shape) {
    case Shape::Box:
        return GravityHelper::GetUpDirectionFromBox(*this, point);
    case Shape::Sphere:
        return GravityHelper::GetUpDirectionFromSphere(*this, point);
    case Shape::Capsule:
        return GravityHelper::GetUpDirectionFromCapsule(*this, point);
    case Shape::Cylinder:
        return GravityHelper::GetUpDirectionFromCylinder(*this, point);
    case Shape::Spline:
        return m_spline ? GravityHelper::GetUpDirectionFromSpline(*m_spline, point) : up();
    case Shape::HalfPipe:
        return GravityHelper::GetUpDirectionFromHalfPipe(*this, point, !inverted);
    case Shape::Disc:
        return GravityHelper::GetUpDirectionFromDisc(*this, point);
    default:
        // Parallel ends here, with the same up at every point.
        return up();
    }
}

void GravityField::OnTriggerStay(Collider& other)
{
    if (!ValidCollider(other))
        return;
    // Done on every stay, not once on entry, so an entity that was refused can still be taken
    // later, when it leaps or when its collider is no longer ignored.
    if (const Ref<Entity<>> entity = CacheEntity(other))
        HandleEntity(*entity);
}

void GravityField::OnTriggerExit(Collider& other)
{
    // An ignored collider gets no detach either. After a leap to an equal field, the entity
    // already belongs to that other field when it leaves this one.
    if (!ValidCollider(other) || !detachOnExit)
        return;
    if (const Ref<Entity<>> entity = CacheEntity(other))
        HandleDetach(*entity);
}

bool GravityField::Ignores(const Collider& other) const
{
    return std::ranges::count(m_ignoredColliders, &other, &Ref<Collider>::get) > 0;
}

bool GravityField::ValidCollider(const Collider& other) const
{
    return !Ignores(other) && GameTags::IsEntity(other);
}

Ref<Entity<>> GravityField::CacheEntity(const Collider& other)
{
    // Inserts only for a serial not seen before, so the component is looked up once for each
    // collider. A collider without an entity is stored as null too, which is why both callers test
    // the result.
    const auto [entry, isNew] = m_entities.try_emplace(other.serial());
    if (isNew)
        entry->second = other.GetComponent<Entity<>>();
    return entry->second;
}

void GravityField::HandleEntity(Entity<>& entity)
{
    if (!entity.CanChangeToGravityField(*this))
        return;

    const Ref<GravityField> current = entity.gravityField;
    // With a current priority of 1, a field of 0 is refused here, a field of 2 takes the entity at
    // once, and a field of 1 must pass the test below.
    if (current && current->priority > priority)
        return;

    if (current && current->priority == priority) {
        // Between equals, only a leap towards this field changes over.
        const bool rising = !entity.isGrounded() && entity.verticalVelocity().y > 0;
        // Positive only when the velocity has a part towards this field's centre. Rising at 5 with
        // the centre 10 above gives 50 and goes on; with the centre 10 below it gives -50 and is
        // refused, as is 0 for a purely sideways move.
        if (!rising || Dot(entity.velocity, center() - entity.position()) <= 0)
            return;
        entity.verticalVelocity(k_zero);
        // The volumes may still overlap, and without this the old field could win the entity back
        // by the same test.
        current->IgnoreCollider(entity.controller());
    }
    entity.gravityField = this;
}

void GravityField::HandleDetach(Entity<>& entity)
{
    // Only the field that holds the entity may release it, so leaving a volume that has lost it to
    // another changes nothing.
    if (entity.gravityField != this)
        return;

    entity.gravityField = nullptr;
    IgnoreCollider(entity.controller());
    if (resetRotationOnDetach)
        entity.transform().AlignUp(k_up);
}

void GravityField::IgnoreCollider(Collider& other)
{
    // An inactive field could not run the routine, and would ignore the collider for good.
    if (Ignores(other) || !object().activeInHierarchy())
        return;

    m_ignoredColliders.emplace_back(other);
    StartRoutine(AllowColliderRoutine(other));
}

// Taken by value so that the coroutine holds its own Ref through the wait, not a reference to
// something of the caller's.
Routine GravityField::AllowColliderRoutine(Ref<Collider> other)
{
    co_await Seconds(0.5f);
    std::erase(m_ignoredColliders, other);
}

} // namespace VORDANE::Trellwick
