/*
 * Uploads all instances at once, then draws each run of equal batches with one instanced call.
 * Only neighbours are compared, so the order of the span decides how many calls are made.
 */
#include "host/drawing/surface_painter.h"

#include "host/drawing/frame_uniforms.h"

namespace host {

void SurfacePainter::Draw(std::span<const Surface> surfaces, gl::DrawCounts& counts)
{
    m_instances.clear();
    for (const Surface& surface : surfaces)
        m_instances.push_back(surface.instance);
    gl::Upload(m_instanceBuffer, m_instances);

    for (std::size_t first = 0, end = 0; first < surfaces.size(); first = end) {
        const Surface::Batch& batch = surfaces[first].batch;
        while (end < surfaces.size() && surfaces[end].batch == batch)
            ++end;
        Use(batch.look);
        gl::BindTexture(k_paintUnit, batch.texture);
        glBindVertexArray(batch.mesh->vertexArray);
        // Restarts the per-instance attributes at the run's first record, 29 floats each, from
        // location 3 on. Widths and order must match both Surface::Instance and the shader's
        // locations.
        gl::SetAttributes({4, 4, 4, 3, 4, 4, 4, 2}, 3, 1, first);
        static_assert(sizeof(Surface::Instance) == 29 * sizeof(float));
        gl::DrawIndexed(counts, batch.mesh->indexCount, end - first);
    }
}

void SurfacePainter::Use(SurfaceLook look)
{
    std::unique_ptr<gl::Program>& program = m_programs[static_cast<std::size_t>(look)];
    if (program)
        return program->Use();

    // Built on first use. Sampler units stay with the program, so they are set just once.
    program = std::make_unique<gl::Program>(SurfaceVertexShader(look), SurfaceFragmentShader(look));
    program->Use();
    program->Set("paint", k_paintUnit);
    program->Set("shadowMap", k_shadowUnit);
    program->Set("ripples", k_rippleUnit);
    program->Set("sceneDepth", k_depthUnit);
}

} // namespace host
