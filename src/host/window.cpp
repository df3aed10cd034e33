#include "host/window.h"

#include <SDL.h>
#include <epoxy/egl.h>

#include <string_view>

namespace host {
namespace {

constexpr glm::ivec2 k_smallestSize{320, 180};

/// Finding no display, SDL quietly settles for a driver that shows nothing. That will do only if it was asked for.
bool FellBackToNoDisplay()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

} // namespace

Window::VideoSystem::VideoSystem(Kind kind)
{
    if (kind == Kind::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw NoDisplay(SDL_GetError());
}

Window::VideoSystem::~VideoSystem()
{
    SDL_Quit();
}

Window::Window(Kind kind, glm::ivec2 size)
    : m_video(kind), m_window(nullptr, SDL_DestroyWindow), m_context(nullptr, SDL_GL_DeleteContext)
{
    if (FellBackToNoDisplay())
        throw NoDisplay("there is no display");

    // On X too, so that the surface can say how large it really is (see size).
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    m_window.reset(SDL_CreateWindow("Trellwick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (m_window)
        m_context.reset(SDL_GL_CreateContext(handle()));
    if (!m_context)
        throw NoDisplay(SDL_GetError());

    SDL_SetWindowMinimumSize(handle(), k_smallestSize.x, k_smallestSize.y);
    SDL_GL_SetSwapInterval(1);
}

// As the surface that is drawn on measures itself. SDL's own figure can be wrong: it takes a request for full screen as
// granted, and on X without a window manager nothing grants it, so the window keeps its size while SDL reports the
// screen's, in or out of full screen.
glm::ivec2 Window::size() const
{
    glm::ivec2 size;
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || !eglQuerySurface(display, surface, EGL_WIDTH, &size.x) ||
        !eglQuerySurface(display, surface, EGL_HEIGHT, &size.y))
        SDL_GL_GetDrawableSize(handle(), &size.x, &size.y);
    return glm::max(size, 1);
}

glm::vec2 Window::pixelsPerPoint() const
{
    glm::ivec2 points, pixels;
    SDL_GetWindowSize(handle(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(handle(), &pixels.x, &pixels.y);
    return glm::vec2(glm::max(pixels, 1)) / glm::vec2(glm::max(points, 1));
}

bool Window::minimized() const
{
    return SDL_GetWindowFlags(handle()) & SDL_WINDOW_MINIMIZED;
}

void Window::ToggleFullScreen()
{
    const bool fullScreen = SDL_GetWindowFlags(handle()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(handle(), fullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::Present()
{
    SDL_GL_SwapWindow(handle());
}

} // namespace host
