#pragma once

#include "engine/graphics/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A coloured rectangle or a sprite. Lengths are in interface units.
class Image : public Graphic {
public:
    static void Declare(Declaration<Image>& type);

    Color color;
    Ref<Texture> sprite;
    /// Of the corners. Half the height or more gives a pill or a disc.
    float radius = 0;
    /// Multiplies the colour at the bottom edge.
    Color gradient;
    float outline = 0;
    Color outlineColor;
    /// How far a shadow spreads below it.
    float shadow = 0;
    /// The share of its width that is shown, from the left.
    float fill = 1;
    /// A wholly transparent image never blocks.
    bool blocksInput = true;

    void Draw(DrawList& list, const WidgetPlacement& placement) override;
    bool solid() const override { return blocksInput && color.a > 0; }
};

} // namespace engine
