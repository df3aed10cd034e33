#pragma once

#include "engine/graphics/texture_painter.h"
#include "host/drawing/quality.h"
#include "host/gl/draw_counts.h"
#include "host/window.h"

#include <memory>

namespace host {

/// A window that shows the current world: the scene, and the interface over it.
class Display {
public:
    /// Throws NoDisplay.
    Display(Window::Kind kind, glm::ivec2 size);
    ~Display();

    bool outlines = false;

    Window& window() { return m_window; }

    /// Draws a frame, as finely as the machine can afford, and shows it.
    void Present();

    /// Draws a frame at full quality, and returns it instead of showing it.
    engine::Pixels Capture();

    /// Of the last frame drawn.
    gl::DrawCounts counts() const { return m_counts; }

private:
    struct Painters;

    void Draw(Quality quality);

    Window m_window;
    std::unique_ptr<Painters> m_painters;
    QualityGovernor m_governor;
    gl::DrawCounts m_counts;
};

} // namespace host
