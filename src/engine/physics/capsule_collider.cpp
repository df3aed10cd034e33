/*
 * Turns a capsule's two settings and its object's placement into a world-space segment with a
 * radius around it.
 */
#include "engine/physics/capsule_collider.h"

#include "engine/content/declaration.h"

namespace engine {

void CapsuleCollider::Declare(Declaration<CapsuleCollider>& type)
{
    type.Base<Collider>();
    type.Setting("radius", &CapsuleCollider::radius, &CapsuleCollider::radius).Range(0);
    type.Setting("height", &CapsuleCollider::height, &CapsuleCollider::height).Range(0);
}
REGISTER_TYPE(CapsuleCollider);

geometry::Solid CapsuleCollider::ShapeAt(const Placement& placement) const
{
    const geometry::Vec3d scale = glm::abs(placement.scale), middle = placement.PointAt(center());
    const double radius = std::abs(m_radius) * std::max(scale.x, scale.z);
    // Half the height less one cap: height 2 and radius 0.5 at scale 1 reach 0.5 each way, and
    // height 1 gives 0, a sphere.
    const geometry::Vec3d toEnd = placement.axes[1] * std::max(m_height * scale.y * 0.5 - radius, 0.0);
    return geometry::Capsule{{middle - toEnd, middle + toEnd}, radius};
}

} // namespace engine
