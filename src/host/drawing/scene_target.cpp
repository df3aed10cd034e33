/*
 * Pairs a framebuffer to draw into, multisampled if asked, with a plain one of the same size.
 * CopyToPlain resolves the first into the second, whose depth can then be sampled and whose colour
 * can be stretched over the window.
 */
#include "host/drawing/scene_target.h"

#include "host/gl/draw.h"

#include <algorithm>

namespace host {
namespace {

int MostSamples()
{
    GLint samples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &samples);
    return samples;
}

void Attach(GLenum attachment, GLuint renderbuffer, GLenum format, glm::ivec2 size, int samples)
{
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

} // namespace

// m_quality keeps the samples asked for, not the number that MostSamples allows. Otherwise Suits
// would fail on a card with fewer, and the target would be rebuilt every frame.
SceneTarget::SceneTarget(glm::ivec2 windowSize, Quality quality)
    : m_windowSize(windowSize), m_quality(quality), m_size(glm::ceil(glm::vec2(windowSize) * quality.scale)),
      m_samples(std::min(quality.samples, MostSamples()))
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_plain);
    Attach(GL_COLOR_ATTACHMENT0, m_plainColor, GL_RGBA8, m_size, 0);
    gl::BindTexture(0, m_plainDepth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, m_size.x, m_size.y);
    gl::SetSampling(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_plainDepth, 0);

    // Attach works on whichever framebuffer is bound.
    Bind();
    Attach(GL_COLOR_ATTACHMENT0, m_color, GL_RGBA8, m_size, m_samples);
    Attach(GL_DEPTH_ATTACHMENT, m_depth, GL_DEPTH_COMPONENT24, m_size, m_samples);
}

void SceneTarget::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
}

GLuint SceneTarget::CopyDepth() const
{
    CopyToPlain(GL_DEPTH_BUFFER_BIT);
    Bind();
    return m_plainDepth;
}

void SceneTarget::Show() const
{
    // Without samples the picture can be stretched directly. With them it is resolved at its own
    // size first, as one blit cannot do both.
    if (m_samples > 0)
        CopyToPlain(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_samples > 0 ? m_plain : m_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_windowSize.x, m_windowSize.y, GL_COLOR_BUFFER_BIT,
                      m_size == m_windowSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SceneTarget::CopyToPlain(GLbitfield buffers) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_plain);
    // Depth can only be copied with GL_NEAREST and between equal formats, so m_depth and
    // m_plainDepth must share one.
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, buffers, GL_NEAREST);
}

} // namespace host
