/*
 * Puts the shared uniform block and helper functions in front of a scene shader's own source.
 */
#include "host/drawing/frame_uniforms.h"

namespace host {

std::string SceneShader(const std::string& source)
{
    // The block holds only mat4 and vec4, which std140 packs without gaps, so its order must match
    // FrameUniforms member for member.
    return std::string(R"(
layout(std140) uniform Frame {
    mat4 viewProjection, worldToShadow;
    vec4 eye, toSun, sunLight, skyLight, groundLight, zenith, horizon, nadir, ranges, dropCenter, dropDown;
};

float Saturate(float x) { return clamp(x, 0.0, 1.0); }

float FogAt(float distance)
{
    float depth = Saturate((distance - ranges.x) * ranges.y);
    return depth * (2.0 - depth);
}

vec3 SkyAt(float height)
{
    float low = 1.0 - abs(height);
    return mix(height > 0.0 ? zenith.rgb : nadir.rgb, horizon.rgb, low * low * low * low);
}
)") + source;
}

} // namespace host
