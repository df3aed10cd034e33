#pragma once

#include "host/gl/handle.h"

namespace host {

/// A tiling field of gentle waves, for water and clouds: its two slopes in red and green, its height in blue,
/// and in alpha the crests alone, in finer steps.
gl::Texture MakeRippleTexture();

} // namespace host
