/*
 * Pushes a body up, by the water's own gravity, while it overlaps a collider tagged as water. The
 * force is worked out anew on every trigger call from the body's distance to the surface, so it
 * fades as the body nears it.
 */
#include "gameplay/props/buoyancy.h"

#include "engine/content/declaration.h"
#include "gameplay/core/bounds_helper.h"
#include "gameplay/core/game_tags.h"
#include "gameplay/entity/gravity_helper.h"

namespace VORDANE::Trellwick {

void Buoyancy::Declare(Declaration<Buoyancy>& type)
{
    type.Requires<RigidBody>();
    type.Setting("force", &Buoyancy::force);
}
REGISTER_TYPE(Buoyancy);

void Buoyancy::OnTriggerStay(Collider& other)
{
    if (!other.CompareTag(GameTags::VolumeWater))
        return;

    const Transform& water = other.transform();
    const Vec3 position = m_rigidbody->position();
    const Vec3 up = GravityHelper::GetUpDirection(&other, position);
    const Vec3 top = other.bounds().center + up * BoundsHelper::GetLocalBounds(other).extents.y;

    // Finds the surface point level with the body by swapping only the height in the water's local
    // space. With unrotated water topping out at 5 and a body at 3, the distance is 2, and a force
    // of 10 pushes with 20.
    Vec3 surface = water.InverseTransformPoint(position);
    surface.y = water.InverseTransformPoint(top).y;
    m_rigidbody->AddForce(up * force * Distance(position, water.TransformPoint(surface)));
}

} // namespace VORDANE::Trellwick
