#pragma once

#include <string>

namespace host {

/// Each look is a program of its own, so that a plain surface pays for neither a texture nor ripples.
enum class SurfaceLook { Plain, Tiled, Stretched, Water, ShadowCaster };
inline constexpr int k_surfaceLookCount = 5;

std::string SurfaceVertexShader(SurfaceLook look);
std::string SurfaceFragmentShader(SurfaceLook look);

} // namespace host
