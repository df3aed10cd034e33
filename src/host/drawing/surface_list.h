#pragma once

#include "engine/graphics/drop_shadow.h"
#include "engine/graphics/renderer.h"
#include "host/drawing/mesh_cache.h"
#include "host/drawing/surface_painter.h"
#include "host/drawing/view.h"
#include "host/texture_cache.h"

namespace host {

/// Turns the world's renderers into the surfaces that one view needs, culled and in drawing order.
class SurfaceList {
public:
    explicit SurfaceList(TextureCache& textures) : m_textures(textures) {}

    /// What `dropShadow` stands in for casts no shadow of the sun's.
    void Gather(const View& view, const engine::Mat4& worldToShadow, float fogEnd,
                const engine::DropShadow* dropShadow);

    std::vector<Surface> casters; ///< By batch.
    std::vector<Surface> solid;   ///< By batch, then near to far.
    std::vector<Surface> blended; ///< By render queue, then far to near.
    std::optional<engine::Color> waterAtEye;

private:
    struct Placed {
        engine::Mat4 box; ///< Takes the unit cube into the world.
        engine::Vec3 inset;
        const GpuMesh* mesh; ///< Null for a built-in shape, whose mesh depends on the detail.
        engine::ShapeForm form;
    };

    std::optional<Placed> Place(const engine::Renderer& renderer);
    Surface Paint(const engine::Renderer& renderer, const Placed& placed, engine::ShapeDetail detail);
    const GpuMesh* MeshOf(const Placed& placed, engine::ShapeDetail detail);
    void Sort();

    TextureCache& m_textures;
    MeshCache m_meshes;
};

} // namespace host
