#pragma once

#include "engine/math/color.h"
#include "engine/ui/placement.h"
#include "host/gl/draw.h"
#include "host/gl/program.h"

namespace host {

/// A piece of a round-cornered box, of a sprite or of a text, laid out as the shader reads it. Corners are given as
/// left, bottom, right, top.
struct Quad {
    static constexpr float k_plain = 0;
    static constexpr float k_sprite = 1;
    static constexpr float k_glyph = 2;

    engine::FlatPose pose;
    engine::Vec4 corners;
    engine::Vec4 uv;
    engine::Color top;
    engine::Color bottom;
    engine::Color outlineColor;
    engine::Vec2 halfSize;
    float radius = 0;
    float outline = 0;
    float blur = 0;
    float kind = k_plain;
    engine::Region clip;
};

/// Collects quads and draws them with one call for as long as they need no second sprite.
class QuadBatch {
public:
    QuadBatch();

    void Begin(const engine::Mat4& toClip, GLuint glyphs, gl::DrawCounts& counts);
    void UseSprite(GLuint texture);
    void Add(const Quad& quad) { m_quads.push_back(quad); }
    void Flush();

private:
    gl::Program m_program;
    gl::VertexArray m_vertexArray;
    gl::Buffer m_indices;
    gl::Buffer m_instances;

    std::vector<Quad> m_quads;
    GLuint m_glyphs = 0;
    GLuint m_sprite = 0;
    gl::DrawCounts* m_counts = nullptr;
};

} // namespace host
