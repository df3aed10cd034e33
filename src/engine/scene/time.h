#pragma once

#include "engine/scene/world.h"

#include <algorithm>

namespace engine {

inline constexpr double k_physicsStep = 0.02; ///< Seconds.
inline constexpr double k_maxFrameTime = 0.1; ///< Seconds. A longer frame slows the game down instead.

/// The world's clocks, in seconds. Gameplay reads them through Time.
struct Clock {
    /// Sums of frame times miss a round duration by this much at most, and must not cost a wait an extra frame.
    static constexpr double k_tolerance = 1e-6;

    long frame = 0; ///< The first is 1.
    double time = 0;
    double unscaledTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    double unsimulated = 0; ///< Scaled time that physics has yet to step through.
    bool inPhysicsStep = false;

    void BeginFrame(double seconds)
    {
        seconds = std::min(seconds, k_maxFrameTime);
        const double scaled = seconds * timeScale;
        ++frame;
        time += scaled;
        unscaledTime += seconds;
        unsimulated += scaled;
        deltaTime = static_cast<float>(scaled);
        unscaledDeltaTime = static_cast<float>(seconds);
    }

    /// False when no whole step is left.
    bool BeginPhysicsStep()
    {
        inPhysicsStep = unsimulated + k_tolerance >= k_physicsStep;
        if (inPhysicsStep)
            unsimulated -= k_physicsStep;
        return inPhysicsStep;
    }

    void EndPhysicsStep() { inPhysicsStep = false; }
};

struct Time {
    /// Scaled seconds since the world began. Scene loads do not reset it.
    static float time() { return static_cast<float>(Service<Clock>().time); }
    static float unscaledTime() { return static_cast<float>(Service<Clock>().unscaledTime); }

    /// The frame's scaled time; inside a physics step, the step's.
    static float deltaTime()
    {
        const Clock& clock = Service<Clock>();
        return clock.inPhysicsStep ? physicsDeltaTime() : clock.deltaTime;
    }

    static float unscaledDeltaTime() { return Service<Clock>().unscaledDeltaTime; }
    static constexpr float physicsDeltaTime() { return static_cast<float>(k_physicsStep); }
    static long frame() { return Service<Clock>().frame; }
    /// How far the frame has gone past the last physics step, as a share of a step: where interpolated bodies are
    /// drawn between their last two steps.
    static float stepShare()
    {
        return static_cast<float>(std::clamp(Service<Clock>().unsimulated / k_physicsStep, 0.0, 1.0));
    }

    /// 0 pauses. The frame time follows from the next frame on.
    static float timeScale() { return Service<Clock>().timeScale; }
    static void timeScale(float scale) { Service<Clock>().timeScale = std::max(scale, 0.0f); }
};

} // namespace engine
