#pragma once

#include "engine/content/asset.h"
#include "engine/graphics/texture.h"

namespace engine {

/// What a material is made of, as a value that can be copied.
struct MaterialSettings {
    enum class Mapping {
        Tiled,     ///< Along the object's own axes, `tiling` times in each unit of length, whatever its size.
        Stretched, ///< `tiling` times across each face.
    };

    /// Render queues. Lower ones are drawn first, and from k_firstBlendedQueue on surfaces blend, far to near.
    static constexpr int k_automaticQueue = 0;
    static constexpr int k_solidQueue = 2000;
    static constexpr int k_firstBlendedQueue = 2500;
    static constexpr int k_waterQueue = 2900;
    static constexpr int k_transparentQueue = 3000;

    Color color = k_white;
    std::optional<Color> topColor; ///< A coat on the object's top, such as grass on earth.
    float topDepth = 0.25f;        ///< How far the coat hangs down the sides.
    float glow = 0;                ///< At 1 it shows its own colour whatever the light.
    float shine = 0;               ///< The strength of highlights.
    bool water = false;            ///< Ripples, foams at the shore and thickens with depth. It takes no texture.
    bool transparent = false;      ///< Blends although its colour is solid: for a texture with holes.

    Ref<Texture> texture;
    Mapping mapping = Mapping::Tiled;
    Vec2 tiling{1, 1};
    Vec2 textureOffset{0, 0}; ///< On water it moves the ripples.

    int renderQueue = k_automaticQueue;
};

class Material : public Asset, public MaterialSettings {
public:
    static void Declare(Declaration<Material>& type);
};

} // namespace engine
