/*
 * Declares a material's settings for content, with the ranges outside which a number is refused;
 * the fields themselves are inherited from MaterialSettings.
 */
#include "engine/graphics/material.h"

#include "engine/content/declaration.h"

namespace engine {

void Material::Declare(Declaration<Material>& type)
{
    type.Setting("color", &Material::color);
    // Optional: while it is unset there is no coat.
    type.Setting("topColor", &Material::topColor).Tooltip("A coat on the top, such as grass on earth.");
    type.Setting("topDepth", &Material::topDepth).Range(0).Tooltip("How far the coat hangs down the sides.");
    type.Setting("glow", &Material::glow).Range(0, 1).Tooltip("At 1 it takes no light.");
    type.Setting("shine", &Material::shine).Range(0);
    type.Setting("water", &Material::water);
    type.Setting("transparent", &Material::transparent).Tooltip("For a texture with holes.");
    type.Setting("texture", &Material::texture);
    type.Setting("mapping", &Material::mapping).Tooltip("Tiled in each unit of length, or stretched over each face.");
    type.Setting("tiling", &Material::tiling);
    type.Setting("textureOffset", &Material::textureOffset);
    // The number also decides on blending, which begins at 2500: 2450 is drawn after ordinary
    // solids but stays solid, while 2600 blends and comes before water.
    type.Setting("renderQueue", &Material::renderQueue)
        .Range(0)
        .Tooltip("0 is automatic: solids 2000, water 2900, transparent 3000.");
}
REGISTER_TYPE(Material);

} // namespace engine
