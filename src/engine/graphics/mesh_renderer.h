/*
 * Supplies a renderer with the surface of one mesh, or with null while none is set.
 */
#pragma once

#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    static void Declare(Declaration<MeshRenderer>& type);

    Ref<Mesh> mesh;

    Geometry geometry() const override { return mesh ? mesh->surface() : nullptr; }
};

} // namespace engine
