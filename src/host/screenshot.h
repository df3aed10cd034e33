#pragma once

#include "engine/graphics/texture_painter.h"

#include <filesystem>

namespace host {

/// What has been drawn to the window and not yet presented, fully opaque.
engine::Pixels ReadWindowPixels(glm::ivec2 size);

/// Returns false when the file could not be written whole.
[[nodiscard]] bool WritePng(const engine::Pixels& pixels, const std::filesystem::path& file);

} // namespace host
