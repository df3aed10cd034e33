#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

#include <string>

namespace host {

/// What every scene shader knows of the view and the weather. The layout is that of the block in SceneShader.
struct FrameUniforms {
    engine::Mat4 viewProjection;
    engine::Mat4 worldToShadow;
    engine::Vec4 eye;   ///< w: the time in seconds.
    engine::Vec4 toSun; ///< w: the width of a shadow texel in the world.
    engine::Vec4 sunLight;
    engine::Vec4 skyLight;
    engine::Vec4 groundLight;
    engine::Vec4 zenith;  ///< w: cloud cover.
    engine::Vec4 horizon; ///< Also the fog's colour.
    engine::Vec4 nadir;
    engine::Vec4 ranges;     ///< The fog's start and 1 / its length; the near and the far plane.
    engine::Vec4 dropCenter; ///< w: the drop shadow's radius.
    engine::Vec4 dropDown;   ///< w: its reach.
};

/// The texture units of the scene shaders.
enum TextureUnit { k_paintUnit, k_shadowUnit, k_rippleUnit, k_depthUnit };

/// `source` after the Frame block and the functions that scene shaders share.
std::string SceneShader(const std::string& source);

inline engine::Vec4 ToVec4(engine::Color color)
{
    return {color.r, color.g, color.b, color.a};
}

/// Light adds up in linear space. Squares and square roots stand in for the sRGB curve, at a fraction of its cost.
inline engine::Vec4 ToLinear(engine::Color color)
{
    return ToVec4(color * color);
}

} // namespace host
