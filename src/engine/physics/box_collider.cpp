/*
 * Turns the size, centre and placement of a collider into a turned box in world space.
 */
#include "engine/physics/box_collider.h"

#include "engine/content/declaration.h"

namespace engine {

void BoxCollider::Declare(Declaration<BoxCollider>& type)
{
    type.Base<Collider>();
    type.Setting("size", &BoxCollider::size, &BoxCollider::size);
}
REGISTER_TYPE(BoxCollider);

geometry::Solid BoxCollider::ShapeAt(const Placement& placement) const
{
    // Half sizes, kept positive under a mirroring scale: size 2 at scale -3 gives 3.
    const geometry::Vec3d extents = glm::abs(placement.scale * geometry::Vec3d(m_size)) * 0.5;
    return geometry::Box{placement.PointAt(center()), placement.axes, extents};
}

} // namespace engine
