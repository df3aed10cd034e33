/*
 * Draws particles, trails and outlines through one shader and one vertex buffer. The Add methods
 * turn particles and trail segments into quads that face the eye; these are sorted, then sent by
 * Flush in runs of one texture. Outlines skip the quads and go to Flush as lines. Both ways fill
 * m_vertices and rely on Flush to empty it. Colours are premultiplied by alpha, which the blend
 * function set by the caller must match.
 */
#include "host/drawing/effect_painter.h"

#include "engine/scene/world.h"
#include "host/drawing/frame_uniforms.h"

namespace host {

using namespace engine;

namespace {

// Fog scales all four channels, so a distant effect fades out instead of taking on the fog's
// colour.
constexpr const char* k_vertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texturePoint;
layout(location = 2) in vec4 color;
out vec2 v_point;
out vec4 v_color;

void main()
{
    v_point = texturePoint;
    v_color = color * (1.0 - FogAt(distance(position, eye.xyz)));
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

constexpr const char* k_fragment = R"(
uniform sampler2D paint;
in vec2 v_point;
in vec4 v_color;
out vec4 fragment;

void main()
{
    fragment = v_color * texture(paint, v_point);
}
)";

/// Where the puff is pure white, so that trails and lines can share its draw call.
constexpr Vec2 k_whiteSpot{0.5f, 0.6f};

Pixels PaintPuff()
{
    using Figure = TextureLayer::Figure;
    return PaintTexture({128, 128}, {{.shape = Figure::Circle, .color = {0.87f, 0.89f, 0.94f}, .size = {122, 122}},
                                     {.shape = Figure::Circle, .center = {0, 9}, .size = {104, 102}, .blur = 8}});
}

/// A glowing colour keeps its light but hides nothing behind it.
Color ForBlending(Color color, float glow)
{
    // At alpha 0.5, a glow of 0 gives half the colour with alpha 0.5, which is ordinary blending.
    // A glow of 1 gives the same colour with alpha 0, which only adds light.
    return (color * color.a).WithAlpha(color.a * (1 - glow));
}

} // namespace

EffectPainter::EffectPainter(TextureCache& textures)
    : m_textures(textures), m_program(SceneShader(k_vertex), k_fragment), m_puff(UploadTexture(PaintPuff()))
{
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    // The attributes refer to the buffer bound at this moment, so both binds must come first. The
    // sizes follow the members of Vertex.
    gl::SetAttributes({3, 2, 4});
}

void EffectPainter::DrawEffects(const View& view, gl::DrawCounts& counts)
{
    m_quads.clear();
    Service<ParticleSystems>().ForEach([&](const ParticleSystem& system) { Add(system, view); });
    Service<Trails>().ForEach([&](const Trail& trail) { Add(trail, view); });
    // Texture leads the key so that each one forms a single run. Within a run the farthest quads
    // come first, to be covered by nearer ones.
    std::ranges::stable_sort(m_quads, {}, [](const Quad& quad) { return std::pair(quad.texture, -quad.distance); });

    for (std::size_t i = 0; i < m_quads.size(); ++i) {
        for (const int corner : {0, 1, 2, 2, 1, 3})
            m_vertices.push_back(m_quads[i].corners[corner]);
        if (i + 1 == m_quads.size() || m_quads[i + 1].texture != m_quads[i].texture)
            Flush(GL_TRIANGLES, m_quads[i].texture, counts);
    }
}

void EffectPainter::DrawOutlines(const Outlines& outlines, gl::DrawCounts& counts)
{
    for (const Outlines::Segment& segment : outlines.segments())
        for (const Vec3& end : {segment.from, segment.to})
            m_vertices.push_back({end, k_whiteSpot, ForBlending(segment.color, 0)});
    Flush(GL_LINES, m_puff, counts);
}

void EffectPainter::Add(const ParticleSystem& system, const View& view)
{
    const GLuint texture = system.texture ? m_textures.Get(*system.texture) : m_puff;
    const Mat4 toWorld = system.local ? system.transform().localToWorld() : Mat4(1);
    for (const Particle& particle : system.particles()) {
        const Vec3 center = toWorld * Vec4(particle.position, 1);
        const float ahead = Dot(center - view.eye, view.forward);
        if (ahead <= 0)
            continue;

        // It swells into being, keeps its size for a while and then hurries to its last.
        const float growth =
            Lerp(0.4f, 1.0f, particle.age * 8) * Lerp(1.0f, system.endSize, particle.age * particle.age);
        // Only the system's scale along its y axis affects the size.
        const float radius = particle.size * growth * Length(toWorld[1]) / 2;
        const Quat roll = AngleAxis(particle.angle, view.forward);
        Vec3 right = roll * view.right * radius, up = roll * view.up * radius;
        const Vec3 travel = ProjectOnPlane(toWorld * Vec4(particle.velocity * system.stretch, 0), center - view.eye);
        // Stretches the quad along its motion as seen from the eye: with radius 0.1 and a travel
        // 0.6 long, the half-length becomes 0.4 while the width stays 0.2. Without travel there is
        // no direction to normalise, so the roll stands.
        if (!IsNearlyZero(travel)) {
            right = Normalized(Cross(travel, center - view.eye)) * radius;
            up = Normalized(travel) * radius + travel / 2.0f;
        }

        const Color color =
            ForBlending(Lerp(particle.color, system.endColor.value_or(particle.color), particle.age), system.glow);
        const auto corner = [&](float x, float y) {
            return Vertex{center + right * x + up * y, Vec2(x, y) * 0.5f + 0.5f, color};
        };
        m_quads.push_back({texture, ahead, {corner(-1, -1), corner(1, -1), corner(-1, 1), corner(1, 1)}});
    }
}

void EffectPainter::Add(const Trail& trail, const View& view)
{
    const std::span<const Trail::Point> points = trail.points();
    // The direction runs from the point before to the point after, so two quads that meet at a
    // point get the same corners there and the ribbon bends without gaps. At either end of a
    // stretch, the point itself stands in for the missing neighbour.
    const auto edge = [&](std::size_t i, float side) {
        const Trail::Point& point = points[i];
        const Vec3 before = points[i == 0 || point.starts ? i : i - 1].position;
        const Vec3 after = points[i + 1 == points.size() || points[i + 1].starts ? i : i + 1].position;
        const Vec3 across = Normalized(Cross(after - before, point.position - view.eye));
        return Vertex{point.position + across * (side * Lerp(trail.width, trail.endWidth, point.age) / 2), k_whiteSpot,
                      ForBlending(Lerp(trail.color, trail.endColor, point.age), trail.glow)};
    };
    // A point that starts a stretch is not joined to the one before it. Counting from 1 leaves
    // empty and single-point trails undrawn.
    for (std::size_t i = 1; i < points.size(); ++i)
        if (!points[i].starts)
            m_quads.push_back({m_puff,
                               Dot(points[i].position - view.eye, view.forward),
                               {edge(i - 1, -1), edge(i - 1, 1), edge(i, -1), edge(i, 1)}});
}

void EffectPainter::Flush(GLenum mode, GLuint texture, gl::DrawCounts& counts)
{
    // k_paintUnit is 0, where a sampler starts out, so `paint` is never set.
    m_program.Use();
    gl::BindTexture(k_paintUnit, texture);
    glBindVertexArray(m_vertexArray);
    gl::Upload(m_buffer, m_vertices);
    gl::DrawVertices(counts, mode, 0, m_vertices.size());
    m_vertices.clear();
}

} // namespace host
