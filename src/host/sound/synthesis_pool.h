#pragma once

#include "engine/audio/score.h"

#include <future>
#include <map>
#include <memory>
#include <vector>

namespace host {

/// Synthesises scores on threads of their own, so that a long tune, begun as soon as its clip is loaded, is ready by
/// the time it first plays instead of stalling that frame.
class SynthesisPool {
public:
    using ScorePointer = std::shared_ptr<const engine::Score>;

    /// Begins on it unless it is begun already.
    void Begin(const ScorePointer& score);
    bool IsBegun(const ScorePointer& score) const { return m_jobs.contains(score); }

    /// One whose samples are ready, or null.
    ScorePointer FirstReady() const;

    /// Its samples: waited for if they are still being made, and made here and now if they were never begun.
    std::vector<float> Take(const ScorePointer& score);

    /// Forgets what nothing else holds: its clip is gone.
    void DropOrphans();

private:
    std::map<ScorePointer, std::future<std::vector<float>>> m_jobs;
};

} // namespace host
