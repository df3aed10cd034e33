/*
 * Offers the radius as a setting and builds the sphere in world space from a placement.
 */
#include "engine/physics/sphere_collider.h"

#include "engine/content/declaration.h"

namespace engine {

void SphereCollider::Declare(Declaration<SphereCollider>& type)
{
    type.Base<Collider>();
    type.Setting("radius", &SphereCollider::radius, &SphereCollider::radius).Range(0);
}
REGISTER_TYPE(SphereCollider);

geometry::Solid SphereCollider::ShapeAt(const Placement& placement) const
{
    const geometry::Vec3d scale = glm::abs(placement.scale);
    // Radius 0.5 under scale (1, -3, 2) gives 1.5. The centre keeps the signs, so a negative scale
    // mirrors it.
    return geometry::Capsule::Sphere(placement.PointAt(center()),
                                     std::abs(m_radius) * std::max({scale.x, scale.y, scale.z}));
}

} // namespace engine
