/*
 * Fills the background with one triangle larger than the screen, and works out sky, sun and clouds
 * for each pixel from its view ray.
 */
#include "host/drawing/sky_painter.h"

#include "host/drawing/frame_uniforms.h"

#include <glm/gtc/matrix_transform.hpp>

namespace host {
namespace {

// Vertices 0, 1 and 2 land on (-1, -1), (-1, 3) and (3, -1), clockwise and so front-facing. With z
// equal to w the depth is 1, which keeps the sky behind all solids.
constexpr const char* k_vertex = R"(
uniform mat4 screenToRay;
out vec3 v_ray;

void main()
{
    vec2 corner = vec2(gl_VertexID / 2, gl_VertexID % 2) * 4.0 - 1.0;
    v_ray = (screenToRay * vec4(corner, 0.0, 1.0)).xyz;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The halo grows from 0 at a dot product of 0.875 to 1 at the sun's centre, and the disc shows
// where it exceeds 0.99.
constexpr const char* k_fragment = R"(
uniform sampler2D ripples;
in vec3 v_ray;
out vec4 fragment;

void main()
{
    vec3 ray = normalize(v_ray);
    float halo = Saturate(dot(ray, toSun.xyz) * 8.0 - 7.0);
    vec3 color = SkyAt(ray.y) + sunLight.rgb * (0.4 * halo * halo * halo + Saturate((halo - 0.99) * 1500.0));

    if (ray.y > 0.0 && zenith.w > 0.0) {
        vec2 point = ray.xz / (ray.y + 0.3) * 0.42 + eye.w * 0.002;
        float thickness = textureLod(ripples, point, 0.0).a + 0.16 * textureLod(ripples, point * 3.7, 0.0).b - 0.95 + zenith.w;
        vec3 cloud = sqrt(min(skyLight.rgb + sunLight.rgb * (1.0 - 0.45 * Saturate(thickness * 2.5 - 0.2)), 1.0));
        color = mix(color, cloud, 0.9 * Saturate(thickness * 14.0) * Saturate(ray.y * 9.0 - 0.1));
    }
    fragment = vec4(color, 1.0);
}
)";

} // namespace

SkyPainter::SkyPainter() : m_program(k_vertex, SceneShader(k_fragment))
{
    m_program.Use();
    // Set once, as a program keeps its uniforms. ScenePainter binds the texture to this unit.
    m_program.Set("ripples", k_rippleUnit);
}

void SkyPainter::Draw(const engine::Mat4& viewProjection, engine::Vec3 eye, gl::DrawCounts& counts) const
{
    m_program.Use();
    // With the eye moved to the origin, an unprojected point is itself a ray. Only its direction
    // counts, so w is not divided out.
    m_program.Set("screenToRay", glm::inverse(glm::translate(viewProjection, eye)));
    glBindVertexArray(m_noAttributes);
    gl::DrawVertices(counts, GL_TRIANGLES, 0, 3);
}

} // namespace host
