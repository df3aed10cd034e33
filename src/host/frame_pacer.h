#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

namespace host {

/// Holds the window to the 60 frames a second that the movement is tuned for, whatever the display can do.
class FramePacer {
public:
    /// Waits until the next frame is due, and returns the seconds since the last one began.
    float Wait()
    {
        std::this_thread::sleep_until(m_due);
        const Clock::time_point now = Clock::now();
        // Waking a little late keeps the beat, so that steady frames are of exactly equal length.
        const Clock::time_point start = now - m_due < k_slack ? m_due : now;
        const Clock::duration length = k_period + (start - m_due);
        m_due = start + k_period;
        return std::chrono::duration<float>(length).count();
    }

    /// Forgets the time since the last frame, so that a stall does not reach the game as a long frame.
    void Restart() { m_due = std::max(m_due, Clock::now()); }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::nanoseconds k_period{1'000'000'000 / 60};
    static constexpr std::chrono::milliseconds k_slack{2};

    Clock::time_point m_due = Clock::now();
};

} // namespace host
