/*
 * Runs the game's frames, either paced in a window or headless as fast as it can, and afterwards
 * delivers the picture and the counts of the last frame. Each frame goes through Step, which
 * advances the world and then calls the caller's hook. A windowed run opens its display before the
 * first frame, while a headless one opens an offscreen display only at the end, and only if a
 * picture or counts are wanted. When neither can be had, NoDisplay reaches RunFrames, which logs
 * it.
 */
#include "app/frame_loop.h"

#include "engine/audio/audio_scene.h"
#include "engine/scene/log.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "host/device_reader.h"
#include "host/display.h"
#include "host/frame_pacer.h"
#include "host/screenshot.h"
#include "host/sound/mixer.h"

#include <utility>

using namespace engine;

namespace app {
namespace {

class FrameLoop {
public:
    FrameLoop(const Options& options, const std::function<void()>& afterEachFrame)
        : m_options(options), m_afterEachFrame(afterEachFrame)
    {
    }

    void Run()
    {
        if (!m_options.headless && OpenWindow())
            RunInWindow();
        else
            RunHeadless();
        if (wantsLastFrame())
            ReportLastFrame();
    }

private:
    bool wantsLastFrame() const { return !m_options.screenshot.empty() || m_options.drawCounts; }
    // Without a frame limit this is never true, so RunHeadless then has no end of its own.
    bool finished() const { return m_options.frames && Time::frame() >= *m_options.frames; }

    void Open(host::Window::Kind kind)
    {
        m_display.emplace(kind, Service<Screen>().size);
        m_display->outlines = m_options.outlines;
    }

    /// False when there is no display, and the run can do without: it ends by itself, and is after a picture.
    bool OpenWindow()
    {
        try {
            Open(host::Window::Kind::OnScreen);
        } catch (const host::NoDisplay&) {
            // With --frames 10 and --screenshot, the run goes on headless and ReportLastFrame
            // tries an offscreen display later. With either of them missing, the error goes up to
            // RunFrames.
            if (!m_options.frames || !wantsLastFrame())
                throw;
        }
        return m_display.has_value();
    }

    void Step(double seconds)
    {
        // A fixed rate replaces the measured time: at 50 frames per second each step is 0.02
        // seconds, however long the frame really took.
        World::Current().Step(m_options.fps ? 1 / *m_options.fps : seconds);
        m_afterEachFrame();
    }

    void RunHeadless()
    {
        while (!finished())
            Step(1 / 60.0);
    }

    void RunInWindow()
    {
        host::Window& window = m_display->window();
        host::DeviceReader reader(window);
        host::Mixer mixer;
        host::FramePacer pacer;
        Screen& screen = Service<Screen>();
        while (!finished()) {
            const float seconds = pacer.Wait();
            // This leaves only the loop, so Run still reports the last frame.
            if (!reader.Poll(Service<Devices>()))
                return;
            // The new size is stored before Step, so that this frame already sees it. The old one,
            // which exchange returns, tells whether it changed.
            const bool resized = std::exchange(screen.size, window.size()) != Vec2(window.size());
            Step(seconds);
            mixer.Update(Service<AudioScene>().Listen());
            reader.SetCursor(screen.cursorVisible, screen.cursorLocked);
            // A minimized window skips only the drawing; the world and the sound go on.
            if (!window.minimized())
                m_display->Present();
            if (resized || Time::frame() == 1) // Both make the driver stop to prepare itself.
                pacer.Restart();
        }
    }

    void ReportLastFrame()
    {
        if (!m_display)
            Open(host::Window::Kind::Offscreen);
        const Pixels picture = m_display->Capture();
        if (!m_options.screenshot.empty() && !host::WritePng(picture, m_options.screenshot))
            LogError("cannot write the screenshot {}", m_options.screenshot);
        if (const auto [calls, triangles] = m_display->counts(); m_options.drawCounts)
            fmt::print("{{\"drawCalls\":{},\"triangles\":{}}}\n", calls, triangles);
    }

    const Options& m_options;
    const std::function<void()>& m_afterEachFrame;
    std::optional<host::Display> m_display;
};

} // namespace

void RunFrames(const Options& options, const std::function<void()>& afterEachFrame)
{
    try {
        FrameLoop(options, afterEachFrame).Run();
    } catch (const host::NoDisplay& error) {
        LogError(
            "cannot draw with OpenGL ES 3.0: {}. With --headless, and no screenshot, the game runs without drawing.",
            error.what());
    }
}

} // namespace app
