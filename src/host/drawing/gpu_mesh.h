#pragma once

#include "engine/math/shapes.h"
#include "host/gl/handle.h"

namespace host {

/// Triangles within the unit cube, on the graphics card.
struct GpuMesh {
    explicit GpuMesh(const engine::UnitShape& shape);

    gl::VertexArray vertexArray;
    gl::Buffer vertices;
    gl::Buffer indices;
    std::size_t indexCount;
};

} // namespace host
