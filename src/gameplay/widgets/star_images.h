#pragma once

#include "engine/ui/image.h"

#include <vector>

namespace VORDANE::Trellwick {

/// Enables the image of each collected star and disables the others. An image without a flag is left alone.
inline void ShowStars(const std::vector<engine::Ref<engine::Image>>& images, const std::vector<bool>& collected)
{
    for (std::size_t i = 0; i < images.size() && i < collected.size(); ++i)
        images[i]->enabled(collected[i]);
}

} // namespace VORDANE::Trellwick
