#pragma once

#include "engine/audio/score.h"
#include "engine/content/asset.h"

#include <memory>

namespace engine {

/// A sound that content describes instead of recording it. It is synthesised only when a device first has to play it.
class AudioClip final : public Asset, public Score {
public:
    static constexpr bool k_mayBeMissing = true;

    /// A copy of the description, fixed at its first use, that a playing sound can keep after the clip has gone.
    const std::shared_ptr<const Score>& score() const;

    /// Seconds.
    float duration() const;

    static void Declare(Declaration<AudioClip>& type);

private:
    mutable std::shared_ptr<const Score> m_score;
    mutable float m_duration = -1;
};

} // namespace engine
