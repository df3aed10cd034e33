#pragma once

#include "host/no_display.h"

#include <glm/glm.hpp>

#include <memory>

struct SDL_Window;

namespace host {

/// A window and its OpenGL ES 3.0 context, current for as long as the window lives.
class Window {
public:
    enum class Kind {
        OnScreen,
        Offscreen, ///< Never shown, and needs no display.
    };

    /// Throws NoDisplay.
    Window(Kind kind, glm::ivec2 size);

    /// Of what is drawn on, in pixels.
    glm::ivec2 size() const;
    /// Pointer positions come in points, which on a dense display are larger than pixels.
    glm::vec2 pixelsPerPoint() const;
    bool minimized() const;
    SDL_Window* handle() const { return m_window.get(); }

    void ToggleFullScreen();
    void Present();

private:
    struct VideoSystem {
        explicit VideoSystem(Kind kind);
        VideoSystem(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    VideoSystem m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
};

} // namespace host
