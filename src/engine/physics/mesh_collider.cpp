/*
 * Supplies a collider's triangles, from its mesh asset or else from a built-in shape, and places
 * them in the world on request. The collision mesh is built on the first request and kept until a
 * setter drops it.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/content/declaration.h"
#include "engine/scene/world.h"

#include <map>
#include <tuple>

namespace engine {
namespace {

using geometry::CollisionMesh;

std::shared_ptr<const CollisionMesh> Build(const TriangleMesh& surface)
{
    return std::make_shared<CollisionMesh>(surface.positions, surface.indices);
}

/// Lets every collider of the same built-in shape and size share one mesh.
class BuiltInMeshes {
public:
    std::shared_ptr<const CollisionMesh> Get(const ShapeForm& form, Vec3 size)
    {
        // A new key gets an empty weak pointer, so a first request and one whose mesh has since
        // died both fail to lock and build again. The cache owns nothing: a mesh lives only as
        // long as something else holds it.
        std::weak_ptr<const CollisionMesh>& known = m_meshes[{form, size.x, size.y, size.z}];
        std::shared_ptr<const CollisionMesh> mesh = known.lock();
        if (!mesh)
            known = mesh = Build(ShapeTriangles(form, size));
        return mesh;
    }

private:
    std::map<std::tuple<ShapeForm, float, float, float>, std::weak_ptr<const CollisionMesh>> m_meshes;
};

} // namespace

void MeshCollider::Declare(Declaration<MeshCollider>& type)
{
    type.Base<Collider>();
    type.Setting("mesh", &MeshCollider::mesh, &MeshCollider::mesh);
    type.Heading("Built-in shape, used when there is no mesh");
    type.Setting("shape", &MeshCollider::shape, &MeshCollider::shape);
    type.Setting("size", &MeshCollider::size, &MeshCollider::size);
    type.Setting("sides", &MeshCollider::sides, &MeshCollider::sides).Range(0, 256);
    type.Setting("taper", &MeshCollider::taper, &MeshCollider::taper).Range(0);
}
REGISTER_TYPE(MeshCollider);

geometry::Solid MeshCollider::ShapeAt(const Placement& placement) const
{
    // Position, axes and scale are applied below, at placement, so moving or scaling the object
    // needs no rebuild.
    if (!m_mesh)
        m_mesh = m_asset ? Build(*m_asset->surface()) : Service<BuiltInMeshes>().Get(m_form, m_size);
    return geometry::PlacedMesh(*m_mesh, placement.PointAt(center()), placement.axes, placement.scale);
}

} // namespace engine
