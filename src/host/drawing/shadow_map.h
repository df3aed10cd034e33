#pragma once

#include "engine/math/vector.h"
#include "host/gl/handle.h"

namespace host {

/// The depth of the scene as the sun sees it, over a square of the world around the action.
class ShadowMap {
public:
    static constexpr int k_side = 2048;

    ShadowMap();

    /// The sun's projection for a square that reaches `radius` from `focus`. It moves in whole texels, so that shadow
    /// edges stand still while the camera moves.
    static engine::Mat4 Aim(engine::Vec3 focus, float radius, engine::Vec3 toSun);
    static float TexelWidth(float radius) { return 2 * radius / k_side; }

    /// Makes the cleared map the target of drawing.
    void Begin() const;
    GLuint texture() const { return m_depth; }

private:
    gl::Texture m_depth;
    gl::Framebuffer m_framebuffer;
};

} // namespace host
