#include "host/sound/synthesis_pool.h"

#include "engine/audio/synthesizer.h"

namespace host {

void SynthesisPool::Begin(const ScorePointer& score)
{
    // The job reads the score through the map's key, which outlives it: a future made by std::async waits for its job
    // when it goes, and goes first.
    if (!IsBegun(score))
        m_jobs.emplace(score,
                       std::async(std::launch::async, [read = score.get()] { return engine::Synthesize(*read); }));
}

SynthesisPool::ScorePointer SynthesisPool::FirstReady() const
{
    for (const auto& [score, job] : m_jobs)
        if (job.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            return score;
    return nullptr;
}

std::vector<float> SynthesisPool::Take(const ScorePointer& score)
{
    const auto job = m_jobs.find(score);
    if (job == m_jobs.end())
        return engine::Synthesize(*score);
    std::vector<float> samples = job->second.get();
    m_jobs.erase(job);
    return samples;
}

void SynthesisPool::DropOrphans()
{
    std::erase_if(m_jobs, [](const auto& job) { return job.first.use_count() == 1; });
}

} // namespace host
