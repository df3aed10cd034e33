/*
 * Owns the depth texture drawn from the sun's side, and works out the matrix that maps the world
 * into it.
 */
#include "host/drawing/shadow_map.h"

#include "engine/math/rotation.h"
#include "host/gl/draw.h"

#include <glm/gtc/matrix_transform.hpp>

namespace host {

using namespace engine;

ShadowMap::ShadowMap()
{
    gl::BindTexture(0, m_depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, k_side, k_side);
    gl::SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    // Sampling yields the result of a depth comparison, and linear filtering can blend
    // neighbouring results into softer edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_depth, 0);
}

Mat4 ShadowMap::Aim(Vec3 focus, float radius, Vec3 toSun)
{
    const Quat toSunSpace = Inverse(LookRotation(-toSun));
    // At radius 30 a texel is 60 / 2048, about 0.03 units, and the centre snaps to multiples of
    // that.
    const Vec3 middle = glm::round(toSunSpace * focus / TexelWidth(radius)) * TexelWidth(radius);
    // Deeper than it is wide, to take in casters far towards the sun.
    const Vec3 reach(radius, radius, 2.5f * radius);
    return glm::translate(glm::scale(Mat4(1), 1.0f / reach), -middle) * glm::mat4_cast(toSunSpace);
}

void ShadowMap::Begin() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, k_side, k_side);
    glClear(GL_DEPTH_BUFFER_BIT);
}

} // namespace host
