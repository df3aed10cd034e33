#pragma once

#include "engine/math/bounds.h"
#include "host/drawing/gpu_mesh.h"

#include <map>
#include <memory>

namespace host {

/// The meshes that have been drawn, on the graphics card.
class MeshCache {
public:
    /// A mesh squeezed into the unit cube, and the box that gives it back its size.
    struct Fitted {
        engine::Bounds bounds;
        GpuMesh mesh;
    };

    const GpuMesh& Get(engine::ShapeForm form, engine::ShapeDetail detail);
    const Fitted& Get(const std::shared_ptr<const engine::TriangleMesh>& triangles);

    /// Frees the meshes that nobody else holds. Call it between frames.
    void Prune();

private:
    std::map<std::pair<engine::ShapeForm, engine::ShapeDetail>, GpuMesh> m_shapes;
    std::map<std::shared_ptr<const engine::TriangleMesh>, Fitted> m_meshes;
};

} // namespace host
