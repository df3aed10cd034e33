#pragma once

#include "engine/audio/score.h"

#include <vector>

namespace engine {

/// The samples of one note of `voice`, held for `seconds` and then released.
std::vector<float> SynthesizeTone(const Voice& voice, double frequency, double seconds);

} // namespace engine
