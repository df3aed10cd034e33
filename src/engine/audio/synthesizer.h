#pragma once

#include "engine/audio/score.h"

#include <vector>

namespace engine {

/// Samples a second.
inline constexpr int k_sampleRate = 44100;

/// Seconds. Anything longer is a slip in the description, and would take a great deal of memory.
inline constexpr double k_longestSound = 300;

/// In seconds, found without making the sound.
double DurationOf(const Score& score);

/// One channel, within [-1, 1].
std::vector<float> Synthesize(const Score& score);

} // namespace engine
