#pragma once

#include "engine/content/asset.h"
#include "engine/graphics/texture_painter.h"

namespace engine {

/// A picture for a material, a particle or a widget, described as layers of paint. It is painted only if it is drawn.
class Texture : public Asset {
public:
    static void Declare(Declaration<Texture>& type);

    Vec2 size{64, 64}; ///< Pixels.
    float border = 0;  ///< Pixels along each edge that keep their size when a widget stretches the rest.
    std::vector<TextureLayer> layers;
};

} // namespace engine
