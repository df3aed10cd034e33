#pragma once

#include "host/gl/draw.h"
#include "host/gl/program.h"

namespace host {

/// Fills whatever solid surfaces have left empty with the sky's gradient, the sun and clouds.
class SkyPainter {
public:
    SkyPainter();

    void Draw(const engine::Mat4& viewProjection, engine::Vec3 eye, gl::DrawCounts& counts) const;

private:
    gl::Program m_program;
    gl::VertexArray m_noAttributes;
};

} // namespace host
