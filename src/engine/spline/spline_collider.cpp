/*
 * Gives physics the tube of the SplineContainer on the same object, as a mesh that is built at the
 * first ShapeAt and kept until the radius is set.
 */
#include "engine/spline/spline_collider.h"

#include "engine/content/declaration.h"
#include "engine/scene/scene_object.h"
#include "engine/spline/spline_container.h"

namespace engine {

void SplineCollider::Declare(Declaration<SplineCollider>& type)
{
    type.Base<Collider>();
    type.Requires<SplineContainer>();
    type.Setting("radius", &SplineCollider::radius, &SplineCollider::radius).Range(0);
}
REGISTER_TYPE(SplineCollider);

void SplineCollider::radius(float value)
{
    m_mesh.reset();
    Reshape(m_radius, value);
}

geometry::Solid SplineCollider::ShapeAt(const Placement& placement) const
{
    if (!m_mesh) {
        const Ref<SplineContainer> container = GetComponent<SplineContainer>();
        const TriangleMesh tube = container ? container->Tube(m_radius) : TriangleMesh();
        m_mesh.emplace(tube.positions, tube.indices);
    }
    // The mesh stays in the object's own space and is placed anew on each call, so moving the
    // object rebuilds nothing.
    return geometry::PlacedMesh(*m_mesh, placement.PointAt(center()), placement.axes, placement.scale);
}

} // namespace engine
