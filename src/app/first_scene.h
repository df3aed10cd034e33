#pragma once

#include "app/options.h"
#include "engine/content/reader.h"

namespace app {

/// Loads the scene that the options name, or else the one that the content's settings.json does.
engine::Faults LoadFirstScene(const Options& options);

} // namespace app
