#pragma once

#include "engine/audio/score.h"

#include <cstdint>
#include <memory>

namespace engine {

/// One sound that is playing now, as the ear hears it: all that a sound device needs to know.
struct Sounding {
    uint64_t id = 0; ///< The same from frame to frame, until the sound ends or is started anew.
    std::shared_ptr<const Score> score;
    double time = 0; ///< Seconds into the sound.
    bool loop = false;
    float gain = 1;
    float pitch = 1; ///< 0 while it is held still.
    float pan = 0;   ///< From -1 on the left to 1 on the right.
};

} // namespace engine
