/*
 * Unrolls a mesh asset's indexed triangles into a surface with one flat normal per triangle, built
 * once and then kept, and registers the check that its indices are usable.
 */
#include "engine/physics/mesh.h"

#include "engine/content/declaration.h"

namespace engine {

const std::shared_ptr<const TriangleMesh>& Mesh::surface() const
{
    // The first call fixes the result: later edits to the vertices or triangles do not reach it.
    if (m_surface)
        return m_surface;

    TriangleMesh mesh;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec3 a = vertices.at(triangles[i]), b = vertices.at(triangles[i + 1]), c = vertices.at(triangles[i + 2]);
        // Corners are not shared, so that each can carry its own triangle's normal: a quad of 4
        // vertices and 6 indices becomes 6 positions.
        for (const Vec3& corner : {a, b, c}) {
            mesh.indices.push_back(static_cast<std::uint32_t>(mesh.positions.size()));
            mesh.positions.push_back(corner);
            mesh.normals.push_back(Normalized(Cross(b - a, c - a)));
        }
    }
    return m_surface = std::make_shared<TriangleMesh>(std::move(mesh));
}

void Mesh::CheckTriangles(Reader& reader) const
{
    if (triangles.size() % 3 != 0)
        reader.Inside("triangles").Fault("needs three numbers for each triangle");
    // With 4 vertices, 0 to 3 pass and both -1 and 4 are reported.
    for (const int index : triangles)
        if (index < 0 || index >= std::ssize(vertices))
            reader.Inside("triangles").Fault(fmt::format("there is no vertex {}", index));
}

void Mesh::Declare(Declaration<Mesh>& type)
{
    type.Setting("vertices", &Mesh::vertices);
    type.Setting("triangles", &Mesh::triangles)
        .Tooltip("Three vertex numbers for each, from 0, clockwise as seen from its front.");
    type.Check(&Mesh::CheckTriangles);
}
REGISTER_TYPE(Mesh);

} // namespace engine
