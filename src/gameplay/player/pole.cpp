/*
 * Finds the way from a climber to a pole's axis and keeps points between the pole's ends, using
 * the collider fetched at creation.
 */
#include "gameplay/player/pole.h"

#include "engine/content/declaration.h"
#include "gameplay/core/bounds_helper.h"
#include "gameplay/core/game_tags.h"

namespace VORDANE::Trellwick {

void Pole::Declare(Declaration<Pole>& type)
{
    type.Requires<CapsuleCollider>();
    type.Property("collider", &Pole::collider);
    type.Property("radius", &Pole::radius);
    type.Property("center", &Pole::center);
}
REGISTER_TYPE(Pole);

void Pole::OnCreate()
{
    InitializeTag();
    // The collider has to be fetched first, because measuring the bounds dereferences it.
    InitializeCollider();
    InitializeLocalBounds();
}

void Pole::InitializeTag()
{
    object().tag = GameTags::Pole;
}

void Pole::InitializeLocalBounds()
{
    m_localBounds = BoundsHelper::GetLocalBounds(*m_collider);
}

Vec3 Pole::GetDirectionToPole(const Transform& other) const
{
    float distance = 0;
    return GetDirectionToPole(other, distance);
}

Vec3 Pole::GetDirectionToPole(const Transform& other, float& distance) const
{
    // Removing the part along the pole's up leaves the offset to the axis. For an upright pole
    // centred at (0, 5, 0) and `other` at (3, 1, 4), flat is (-3, 0, -4) and the distance 5.
    const Vec3 flat = ProjectOnPlane(center() - other.position(), transform().up());
    distance = Length(flat);
    return Normalized(IsNearlyZero(flat) ? ProjectOnPlane(other.forward(), transform().up()) : flat);
}

Vec3 Pole::ClampPointToPoleHeight(Vec3 point, float offset) const
{
    const Transform& space = transform();
    const Vec3 toTop = space.up() * (m_localBounds.extents.y - offset);
    // The ends are compared in the pole's own space, so a tilted pole still clamps along its
    // length and the point keeps its local x and z.
    const float top = space.InverseTransformPoint(center() + toTop).y;
    const float bottom = space.InverseTransformPoint(center() - toTop).y;

    Vec3 local = space.InverseTransformPoint(point);
    local.y = Clamp(local.y, bottom, top);
    return space.TransformPoint(local);
}

} // namespace VORDANE::Trellwick
