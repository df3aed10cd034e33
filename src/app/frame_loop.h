#pragma once

#include "app/options.h"

#include <functional>

namespace app {

/// Steps the current world, in a window or headless, until the options or the player say stop. Then it takes the
/// screenshot, if one was asked for. Trouble with the display is logged as an error.
void RunFrames(const Options& options, const std::function<void()>& afterEachFrame);

} // namespace app
