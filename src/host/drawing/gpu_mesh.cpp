/*
 * Uploads a unit shape once and records its vertex layout and indices in one vertex array.
 */
#include "host/drawing/gpu_mesh.h"

#include "host/gl/draw.h"

namespace host {

GpuMesh::GpuMesh(const engine::UnitShape& shape) : indexCount(shape.indices.size())
{
    struct Vertex {
        engine::UnitShape::Vertex shape;
        float normalFollowsInset;
    };
    std::vector<Vertex> data;
    for (const auto& vertex : shape.vertices)
        data.push_back({vertex, shape.normalsFollowInset ? 1.0f : 0.0f});

    glBindVertexArray(vertexArray);
    gl::Upload(indices, shape.indices, GL_STATIC_DRAW, GL_ELEMENT_ARRAY_BUFFER);
    gl::Upload(vertices, data, GL_STATIC_DRAW);
    gl::SetAttributes({3, 3, 4});
    // The vertex array remembers its index buffer, so another one bound while it is still current
    // would replace it.
    glBindVertexArray(0);
}

} // namespace host
