#pragma once

#include "engine/graphics/particle_system.h"
#include "engine/graphics/trail.h"
#include "engine/scene/outlines.h"
#include "host/drawing/view.h"
#include "host/gl/draw.h"
#include "host/gl/program.h"
#include "host/texture_cache.h"

namespace host {

/// Draws what takes no light: particles, trails and outlines.
class EffectPainter {
public:
    explicit EffectPainter(TextureCache& textures);

    /// Every particle and trail of the world, with one call for each texture.
    void DrawEffects(const View& view, gl::DrawCounts& counts);
    void DrawOutlines(const engine::Outlines& outlines, gl::DrawCounts& counts);

private:
    struct Vertex {
        engine::Vec3 position;
        engine::Vec2 texturePoint;
        engine::Color color; ///< Multiplied by alpha.
    };

    struct Quad {
        GLuint texture;
        float distance;
        std::array<Vertex, 4> corners;
    };

    void Add(const engine::ParticleSystem& system, const View& view);
    void Add(const engine::Trail& trail, const View& view);
    void Flush(GLenum mode, GLuint texture, gl::DrawCounts& counts);

    TextureCache& m_textures;
    gl::Program m_program;
    gl::Texture m_puff;
    gl::VertexArray m_vertexArray;
    gl::Buffer m_buffer;
    std::vector<Quad> m_quads;
    std::vector<Vertex> m_vertices;
};

} // namespace host
