/*
 * Draws queued quads as instances of one two-triangle mesh: the vertex shader stretches it over
 * each quad's rectangle, and the fragment shader works out edges from distances. Begin sets the
 * program and textures, UseSprite and Add fill the queue, and Flush draws and empties it. Begin
 * leaves the queue alone, so quads must be flushed before the next Begin changes the matrix.
 */
#include "host/interface/quad_batch.h"

namespace host {
namespace {

// The low bit of gl_VertexID picks left or right and the next bit bottom or top, so vertex 2 is
// the top-left corner. The gradient follows the half size, not the quad's corners, and is clamped
// where the quad reaches past the box: at half height 10, a y of 5 is 0.75 of the way to `top`.
constexpr const char* k_vertexShader = R"(
layout(location = 0) in vec2 origin;
layout(location = 1) in vec4 axes;
layout(location = 2) in vec4 corners;
layout(location = 3) in vec4 uvCorners;
layout(location = 4) in vec4 top;
layout(location = 5) in vec4 bottom;
layout(location = 6) in vec4 outlineColor;
layout(location = 7) in vec4 shape;
layout(location = 8) in vec2 style;
layout(location = 9) in vec4 clipCorners;
layout(location = 10) in float clipRadius;

uniform mat4 toClip;

out vec4 v_points;
out vec2 v_uv;
out vec4 v_color;
flat out vec4 v_outlineColor;
flat out vec4 v_shape;
flat out vec3 v_style;
flat out vec2 v_clipHalfSize;

void main()
{
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    vec2 local = mix(corners.xy, corners.zw, corner);
    vec2 onSheet = origin + axes.xy * local.x + axes.zw * local.y;
    gl_Position = toClip * vec4(onSheet, 0.0, 1.0);

    v_points = vec4(local, onSheet - (clipCorners.xy + clipCorners.zw) / 2.0);
    v_uv = mix(uvCorners.xy, uvCorners.zw, corner);
    v_color = mix(bottom, top, clamp(0.5 + 0.5 * local.y / max(shape.y, 1e-3), 0.0, 1.0));
    v_outlineColor = outlineColor;
    v_shape = shape;
    v_style = vec3(style, clipRadius);
    v_clipHalfSize = (clipCorners.zw - clipCorners.xy) / 2.0;
})";

// Distances are negative inside the box. Inside() turns them into cover over one pixel: 1 at half
// a pixel within the edge, 0.5 on it and 0 at half a pixel beyond. With an outline of 2, a point 1
// deep gets the outline colour and a point 3 deep the fill. Colours are premultiplied, so
// multiplying by cover fades colour and alpha together.
constexpr const char* k_fragmentShader = R"(
uniform sampler2D glyphs;
uniform sampler2D sprite;

in vec4 v_points; // In the box, and from the centre of the clip region.
in vec2 v_uv;
in vec4 v_color;
flat in vec4 v_outlineColor;
flat in vec4 v_shape; // Half size, corner radius, outline.
flat in vec3 v_style; // Blur, kind, the clip region's corner radius.
flat in vec2 v_clipHalfSize;

out vec4 fragment;

float DistanceToBox(vec2 point, vec2 halfSize, float radius)
{
    radius = min(radius, min(halfSize.x, halfSize.y));
    vec2 beyond = abs(point) - halfSize + radius;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

float PixelWidth(vec2 point)
{
    return max(0.7071 * length(vec4(dFdx(point), dFdy(point))), 1e-4);
}

float Inside(float depth, float pixel)
{
    return clamp(0.5 - depth / pixel, 0.0, 1.0);
}

vec4 Premultiplied(vec4 color)
{
    return vec4(color.rgb * color.a, color.a);
}

void main()
{
    float pixel = PixelWidth(v_points.xy);
    float cover = Inside(DistanceToBox(v_points.zw, v_clipHalfSize, v_style.z), PixelWidth(v_points.zw));
    if (v_style.y == 2.0) {
        fragment = Premultiplied(v_color) * textureLod(glyphs, v_uv, 0.0).r * cover;
        return;
    }

    vec4 color = Premultiplied(v_color) * (v_style.y == 1.0 ? texture(sprite, v_uv) : vec4(1.0));
    float edge = DistanceToBox(v_points.xy, v_shape.xy, v_shape.z);
    if (v_shape.w > 0.0)
        color = mix(Premultiplied(v_outlineColor), color, Inside(edge + v_shape.w, pixel));
    cover *= v_style.x > 0.0 ? 1.0 - smoothstep(-v_style.x, v_style.x, edge) : Inside(edge, pixel);
    fragment = color * cover;
})";

constexpr std::size_t k_indexCount = 6;

} // namespace

QuadBatch::QuadBatch() : m_program(k_vertexShader, k_fragmentShader)
{
    // The vertex array records the index buffer and the attribute layout, so it is bound before
    // both are set.
    glBindVertexArray(m_vertexArray);
    gl::Upload(m_indices, std::vector<GLuint>{0, 1, 2, 2, 1, 3}, GL_STATIC_DRAW, GL_ELEMENT_ARRAY_BUFFER);
    glBindBuffer(GL_ARRAY_BUFFER, m_instances);
    gl::SetAttributes({2, 4, 4, 4, 4, 4, 4, 4, 2, 4, 1}, 0, 1);
    static_assert(sizeof(Quad) == 37 * sizeof(float));
    glBindVertexArray(0);
}

void QuadBatch::Begin(const engine::Mat4& toClip, GLuint glyphs, gl::DrawCounts& counts)
{
    m_glyphs = glyphs;
    m_sprite = 0;
    m_counts = &counts;
    m_program.Use();
    m_program.Set("toClip", toClip);
    m_program.Set("glyphs", 0);
    m_program.Set("sprite", 1);
}

void QuadBatch::UseSprite(GLuint texture)
{
    // Quads queued before the first sprite do not sample it and can share its draw. For another
    // sprite the queue goes out first, because Flush binds whatever m_sprite holds.
    if (m_sprite != 0 && m_sprite != texture)
        Flush();
    m_sprite = texture;
}

void QuadBatch::Flush()
{
    if (m_quads.empty())
        return;
    gl::BindTexture(1, m_sprite);
    gl::BindTexture(0, m_glyphs);
    glBindVertexArray(m_vertexArray);
    gl::Upload(m_instances, m_quads);
    gl::DrawIndexed(*m_counts, k_indexCount, m_quads.size());
    m_quads.clear();
}

} // namespace host
