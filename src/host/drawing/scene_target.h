#pragma once

#include "host/drawing/quality.h"
#include "host/gl/handle.h"

#include <glm/glm.hpp>

namespace host {

/// The off-screen picture that the scene is drawn into.
class SceneTarget {
public:
    SceneTarget(glm::ivec2 windowSize, Quality quality);

    bool Suits(glm::ivec2 windowSize, Quality quality) const
    {
        return windowSize == m_windowSize && quality == m_quality;
    }
    float scale() const { return m_quality.scale; }
    void Bind() const;

    /// A texture of the depth drawn so far. The target stays bound.
    GLuint CopyDepth() const;

    /// Stretches the picture over the window, which is left bound.
    void Show() const;

private:
    void CopyToPlain(GLbitfield buffers) const;

    glm::ivec2 m_windowSize;
    Quality m_quality;
    glm::ivec2 m_size;
    int m_samples;
    gl::Renderbuffer m_color, m_depth, m_plainColor;
    gl::Texture m_plainDepth;
    gl::Framebuffer m_framebuffer;
    gl::Framebuffer m_plain; ///< One sample a pixel: only such a picture can be read or stretched.
};

} // namespace host
