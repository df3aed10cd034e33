#pragma once

#include "engine/content/reader.h"

#include <deque>

namespace engine {

/// A load that runs over several frames.
struct SceneLoad {
    std::string name;
    float progress = 0; ///< From 0 to 1.
    bool done = false;
    bool failed = false; ///< Its faults were logged as errors, and the running scene stays.
};

/// Replaces the running scene with another: `Service<SceneLoader>()`.
class SceneLoader {
public:
    SceneLoader();

    const std::string& activeName() const { return m_activeName; }

    /// The scene changes at the beginning of a later frame, after any load that was asked for earlier.
    std::shared_ptr<const SceneLoad> Load(std::string name);

    /// For use between frames only. With faults, nothing of the scene runs and the running one stays.
    Faults LoadNow(const std::string& name);

private:
    void Advance();

    std::string m_activeName;
    std::deque<std::shared_ptr<SceneLoad>> m_queue;
};

} // namespace engine
