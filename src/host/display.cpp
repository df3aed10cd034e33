/*
 * Ties a window to the painters that fill it: the scene first, then the interface over it. The
 * time a frame takes steers the quality of later ones.
 */
#include "host/display.h"

#include "host/drawing/scene_painter.h"
#include "host/interface/interface_painter.h"
#include "host/screenshot.h"

#include <chrono>

namespace host {

struct Display::Painters {
    // Made first and destroyed last, as both painters refer to it.
    TextureCache textures;
    ScenePainter scene{textures};
    InterfacePainter interface {
        textures
    };
};

Display::Display(Window::Kind kind, glm::ivec2 size) : m_window(kind, size), m_painters(std::make_unique<Painters>()) {}

Display::~Display() = default;

void Display::Present()
{
    const auto start = std::chrono::steady_clock::now();
    Draw(m_governor.quality());
    m_window.Present();
    // At 0.03 s a frame, the first quality step gives way after 34 frames, once the strain passes
    // one second.
    m_governor.Record(std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count());
}

engine::Pixels Display::Capture()
{
    // Bypasses m_governor, so a capture neither suffers from a lowered quality nor counts towards
    // it.
    Draw(Quality());
    return ReadWindowPixels(m_window.size());
}

void Display::Draw(Quality quality)
{
    m_counts = {};
    m_painters->textures.Prune();
    const glm::ivec2 size = m_window.size();
    m_painters->scene.Draw(size, quality, outlines, m_counts);
    m_painters->interface.Draw(size, m_counts);
}

} // namespace host
