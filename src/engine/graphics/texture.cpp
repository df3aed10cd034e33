/*
 * Names the settings that describe a texture and its layers of paint. Only Texture is registered
 * here; layers are reached through its list.
 */
#include "engine/graphics/texture.h"

#include "engine/content/declaration.h"

namespace engine {

void TextureLayer::Declare(Declaration<TextureLayer>& type)
{
    type.Setting("shape", &TextureLayer::shape);
    type.Setting("color", &TextureLayer::color);
    type.Setting("fadeTo", &TextureLayer::fadeTo).Tooltip("Makes a gradient, from top to bottom unless radial.");
    type.Setting("radial", &TextureLayer::radial);
    type.Setting("center", &TextureLayer::center).Tooltip("Pixels from the middle, y up.");
    type.Setting("size", &TextureLayer::size);
    type.Setting("angle", &TextureLayer::angle);
    type.Setting("radius", &TextureLayer::radius).Range(0);
    type.Setting("stroke", &TextureLayer::stroke).Range(0);
    type.Setting("blur", &TextureLayer::blur).Range(0);
    type.Setting("ratio", &TextureLayer::ratio).Range(0, 1);
    // The painter clamps to the same limits, so a count of 0 set from code is painted as 1.
    type.Setting("count", &TextureLayer::count).Range(1, 256);
    type.Setting("points", &TextureLayer::points);
    type.Setting("erase", &TextureLayer::erase);
}

void Texture::Declare(Declaration<Texture>& type)
{
    // Declared without a range, since PaintTexture rounds each side and clamps it to 1 to 2048.
    type.Setting("size", &Texture::size);
    type.Setting("border", &Texture::border).Range(0);
    type.Setting("layers", &Texture::layers);
}
REGISTER_TYPE(Texture);

} // namespace engine
