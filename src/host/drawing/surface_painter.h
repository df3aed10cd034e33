#pragma once

#include "engine/math/color.h"
#include "host/drawing/gpu_mesh.h"
#include "host/drawing/surface_shaders.h"
#include "host/gl/draw.h"
#include "host/gl/program.h"

#include <array>
#include <memory>
#include <span>

namespace host {

/// One mesh, placed and painted.
struct Surface {
    /// Surfaces that agree on this can be drawn with one call.
    struct Batch {
        SurfaceLook look;
        GLuint texture;
        const GpuMesh* mesh;

        auto operator<=>(const Batch&) const = default;
    };

    /// Laid out as the shaders read it.
    struct Instance {
        std::array<engine::Vec4, 3> axes;
        engine::Vec3 inset;
        engine::Color color;
        engine::Vec4 top;
        engine::Vec4 tiling;
        float glow, shine;
    };

    Batch batch;
    Instance instance;
    int renderQueue;
    float distance; ///< From the eye.
};

class SurfacePainter {
public:
    /// Draws them in order, each run of one batch with a single call.
    void Draw(std::span<const Surface> surfaces, gl::DrawCounts& counts);

private:
    void Use(SurfaceLook look);

    std::array<std::unique_ptr<gl::Program>, k_surfaceLookCount> m_programs;
    std::vector<Surface::Instance> m_instances;
    gl::Buffer m_instanceBuffer;
};

} // namespace host
