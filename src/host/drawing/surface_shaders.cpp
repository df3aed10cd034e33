/*
 * Assembles the GLSL for each surface look from shared text pieces. A vertex shader places a unit
 * mesh by its per-instance axes and hands on varyings; the fragment shader lights them as a solid
 * or as water, while a shadow caster only needs its position. Switches must come first, because
 * the later pieces use the macro and constants it defines. Names that the pieces use undeclared,
 * such as toSun and FogAt, rely on SceneShader.
 */
#include "host/drawing/surface_shaders.h"

#include "host/drawing/frame_uniforms.h"
#include "host/drawing/shadow_map.h"

#include <fmt/core.h>

namespace host {
namespace {

// The inset is applied per instance, so one mesh serves many proportions: an anchor of 0.5 with an
// offset of -1 and an inset of 0.1 lands at 0.4. Locations 3 to 10 follow the field order of
// Surface::Instance; reordering one side alone would feed the shader the wrong values.
constexpr const char* k_placement = R"(
layout(location = 0) in vec3 anchor;
layout(location = 1) in vec3 offset;
layout(location = 2) in vec4 normal; // w: 1 where the inset stretches it.
layout(location = 3) in vec4 axisX;  // The w of the three axes is the centre.
layout(location = 4) in vec4 axisY;
layout(location = 5) in vec4 axisZ;
layout(location = 6) in vec3 inset;

vec3 UnitPosition() { return anchor + offset * inset; }
vec3 WorldPosition() { return mat3(axisX.xyz, axisY.xyz, axisZ.xyz) * UnitPosition() + vec3(axisX.w, axisY.w, axisZ.w); }
)";

// Casters use the same instance layout as drawn surfaces and simply leave locations 7 to 10
// unread.
constexpr const char* k_casterVertex = R"(
void main()
{
    gl_Position = worldToShadow * vec4(WorldPosition(), 1.0);
}
)";

// Both stages include this same text, with VARYING standing for out or in, so the declarations
// cannot drift apart and break the link. The flat ones are constant over an instance and need no
// interpolation.
constexpr const char* k_varyings = R"(
VARYING vec3 v_world, v_normal, v_shadow, v_point;
VARYING vec2 v_height; // How far above the top coat's rim; how much of the sky this point sees.
flat VARYING vec4 v_color, v_tiling;
flat VARYING vec3 v_topColor;
flat VARYING vec2 v_finish; // Glow, shine.
VARYING vec3 v_facing;
)";

// Here facing is the normal in the box's own unrotated frame; dividing it by the size once more
// cancels the lengths of the axes, leaving a pure rotation into the world. The first part of
// v_height is the coat's reach less the distance below the top: a reach of 0.3 on a box 2 high
// gives -0.2 at unit.y 0.25, so that point is uncoated. Unless stretched, v_point is measured in
// world units, so tiles keep their size when a box grows.
constexpr const char* k_vertex = R"(
layout(location = 7) in vec4 color;
layout(location = 8) in vec4 top; // w: how far down the sides the coat reaches.
layout(location = 9) in vec4 tiling;
layout(location = 10) in vec2 finish;

void main()
{
    vec3 unit = UnitPosition();
    vec3 size = max(vec3(length(axisX.xyz), length(axisY.xyz), length(axisZ.xyz)), 1e-6);
    vec3 facing = normalize(normal.xyz / mix(vec3(1.0), inset, normal.w) / size);

    v_world = WorldPosition();
    v_normal = normalize(mat3(axisX.xyz, axisY.xyz, axisZ.xyz) * (facing / size));
    // Lifted off the surface, a point cannot be shaded by the very texel that it lies in.
    v_shadow = (worldToShadow * vec4(v_world + v_normal * (1.2 * toSun.w), 1.0)).xyz * 0.5 + 0.5;
    v_height = vec2(facing.y > 0.7 ? max(top.w, 0.1) : top.w - (0.5 - unit.y) * size.y, facing.y > 0.7 ? 1.0 : 0.92 + 0.16 * unit.y);
    v_point = STRETCHED ? unit : (unit + 0.5) * size;
    v_facing = facing;
    v_color = color;
    v_topColor = top.rgb;
    v_tiling = tiling;
    v_finish = finish;
    gl_Position = viewProjection * vec4(v_world, 1.0);
}
)";

// Sunlit averages its taps, then fades to full light near the border of the shadow map, from about
// 0.41 off the middle to 0.49, so shadows do not end in a hard line. OutsideDrop takes at most 55%
// of the light, and only from faces turned against dropDown; across is a squared ratio, full up to
// 2/3 and gone at 1. Highlight raises the cosine to the 32nd power by repeated squaring.
constexpr const char* k_shade = R"(
uniform sampler2DShadow shadowMap;
out vec4 fragment;

float Sunlit()
{
    float lit = 0.0;
    for (int tap = 0; tap < SHADOW_TAPS; ++tap) {
        vec2 aside = SHADOW_TAPS == 1 ? vec2(0.0) : vec2(tap / 2, tap % 2) - 0.5;
        lit += texture(shadowMap, v_shadow + vec3(aside * (1.2 / SHADOW_SIDE), 0.0)) / float(SHADOW_TAPS);
    }
    vec3 fromMiddle = abs(v_shadow - 0.5);
    return max(lit, Saturate(max(max(fromMiddle.x, fromMiddle.y), fromMiddle.z) * 12.0 - 4.9));
}

// The share of light that the drop shadow leaves.
float OutsideDrop(vec3 normal)
{
    vec3 offset = v_world - dropCenter.xyz;
    float below = dot(offset, dropDown.xyz);
    float across = (dot(offset, offset) - below * below) / (dropCenter.w * dropCenter.w);
    float inside = Saturate(3.0 - 3.0 * across) * Saturate(below * 20.0) * Saturate(dropDown.w - below);
    return 1.0 - 0.55 * inside * Saturate(-4.0 * dot(normal, dropDown.xyz));
}

float Highlight(vec3 normal, vec3 toEye)
{
    float x = Saturate(dot(normal, normalize(toEye + toSun.xyz)));
    x *= x; x *= x; x *= x; x *= x;
    return x * x;
}
)";

constexpr const char* k_solidFragment = R"(
uniform sampler2D paint;

// Projects along the nearest axis, so that every face shows the picture upright and unmirrored.
vec2 TexturePoint()
{
    vec3 lean = abs(v_facing), p = v_point;
    vec2 point = lean.y * 1.2 > max(lean.x, lean.z) ? vec2(p.x * sign(v_facing.y), p.z)
               : vec2(lean.x > lean.z ? p.z * sign(v_facing.x) : -p.x * sign(v_facing.z), p.y);
    return (STRETCHED ? point + 0.5 : point) * v_tiling.xy + v_tiling.zw;
}

void main()
{
    // Across a bevel the blended normal falls short of unit length. That is where edges catch the light.
    float flatness = length(v_normal);
    vec3 normal = v_normal / flatness, toEye = eye.xyz - v_world;
    float distance = length(toEye);
    toEye /= distance;

    float scallop = abs(fract((v_point.x + v_point.z) * 0.9) - 0.5);
    float coat = v_height.x + 0.5 * scallop * scallop;
    vec4 base = vec4(mix(v_color.rgb, v_topColor, Saturate(coat * 400.0 / distance + 0.5)), 1.0);
    if (TEXTURED)
        base *= texture(paint, TexturePoint());

    float towardsSun = dot(normal, toSun.xyz);
    float sun = Sunlit() * Saturate(towardsSun * 5.0);
    float rim = 1.0 - Saturate(dot(normal, toEye));
    // Even in shade, faces differ by their bearing, or a box would read as a flat patch.
    vec3 ambient = mix(groundLight.rgb, skyLight.rgb, normal.y * 0.5 + 0.5) * (1.0 + 0.14 * normal.x - 0.07 * normal.z);
    vec3 light = (ambient + sunLight.rgb * sun * (0.4 + 0.6 * towardsSun)) * v_height.y * OutsideDrop(normal);
    light *= 2.1 - 1.1 * flatness;
    vec3 gleam = v_finish.y * (sunLight.rgb * sun * Highlight(normal, toEye) + skyLight.rgb * (0.6 * rim * rim * rim));

    vec3 shown = sqrt(base.rgb * base.rgb * mix(light, vec3(1.0), v_finish.x) + gleam * (base.a * base.a));
    fragment = vec4(mix(shown, horizon.rgb * base.a, FogAt(distance)), base.a) * v_color.a;
}
)";

// Reads the depth of the scene behind the water, so that must be in sceneDepth beforehand. Depth
// is the water's thickness along its normal: with the surface at view depth 10, the bottom at 12
// and the eye 5 above, it is 0.2 * 5 = 1. Opacity grows with it: alpha 0.7 gives about 0.59 at
// depth 1. The 1.001 keeps the base of pow above zero at alpha 1. Two ripple layers of different
// scale drift apart with eye.w, which hides the repeat.
constexpr const char* k_waterFragment = R"(
uniform sampler2D ripples, sceneDepth;

float ViewDepth(float stored)
{
    return ranges.z * ranges.w / (ranges.w - stored * (ranges.w - ranges.z));
}

void main()
{
    vec3 toEye = eye.xyz - v_world;
    float behind = ViewDepth(texelFetch(sceneDepth, ivec2(gl_FragCoord.xy), 0).r) * gl_FragCoord.w - 1.0;
    // On a smoothed edge the stored depth may be that of something in front, which must not pass for a shore.
    float depth = gl_FrontFacing ? abs(behind * dot(toEye, v_normal)) : 0.8;
    float distance = length(toEye);
    toEye /= distance;

    vec2 point = (v_world.xz + v_world.y) * v_tiling.xy + v_tiling.zw;
    vec3 swell = texture(ripples, point / 47.0 + eye.w * vec2(0.007, 0.004)).rgb - 0.5;
    vec3 chop = texture(ripples, point.yx / 19.0 - eye.w * vec2(0.016, 0.009)).rgb - 0.5;
    vec3 normal = normalize(v_normal + 0.3 * vec3(swell.x + chop.y, 0.0, swell.y + chop.x));
    float sun = Sunlit();

    vec3 shallows = min(v_color.rgb + vec3(0.12, 0.3, 0.08), 1.0);
    vec3 water = mix(shallows, v_color.rgb, Saturate(depth * 0.22)) * (1.0 + 0.16 * swell.z);
    float grazing = 1.0 - abs(dot(normal, toEye));
    grazing *= grazing;
    water = mix(water, SkyAt(0.2), 0.6 * grazing * grazing);
    float opacity = 1.0 - pow(1.001 - v_color.a, 0.3 + 0.45 * depth);

    float crest = Saturate(1.6 - 60.0 * abs(swell.z - chop.z)) * Saturate(chop.x * 4.0 + 0.4) * Saturate(1.0 - distance / 90.0);
    float shore = depth + 0.3 * chop.z;
    float lapping = Saturate(2.0 - 28.0 * abs(shore - 0.45 - 0.14 * sin(eye.w * 1.3)));
    float glint = Saturate((Highlight(normal, toEye) - 0.88) * 12.0) * sun;
    float foam = Saturate(0.9 * Saturate((0.2 - shore) * 25.0) + 0.4 * lapping + 0.3 * crest + 0.6 * glint);

    vec3 light = (skyLight.rgb + sunLight.rgb * (0.35 + 0.5 * sun)) * OutsideDrop(v_normal);
    vec4 shown = mix(vec4(water, 1.0) * opacity, vec4(1.0), foam);
    shown.rgb *= sqrt(mix(light, vec3(1.0), v_finish.x));
    fragment = mix(shown, vec4(horizon.rgb, 1.0), FogAt(distance));
}
)";

std::string Switches(SurfaceLook look, const char* varying)
{
    // The ".0" makes the side a float literal, since GLSL ES has no implicit conversion from int.
    // Constant switches let the driver drop the branches that a look does not take.
    return fmt::format("#define VARYING {}\nconst bool TEXTURED = {}, STRETCHED = {};\n"
                       "const int SHADOW_TAPS = {};\nconst float SHADOW_SIDE = {}.0;\n",
                       varying, look != SurfaceLook::Plain, look == SurfaceLook::Stretched,
                       look == SurfaceLook::Water ? 1 : 4, ShadowMap::k_side);
}

} // namespace

std::string SurfaceVertexShader(SurfaceLook look)
{
    if (look == SurfaceLook::ShadowCaster)
        return SceneShader(fmt::format("{}{}", k_placement, k_casterVertex));
    return SceneShader(Switches(look, "out") + k_placement + k_varyings + k_vertex);
}

std::string SurfaceFragmentShader(SurfaceLook look)
{
    // Depth is written without any fragment output, so an empty body is enough.
    if (look == SurfaceLook::ShadowCaster)
        return "void main() {}";
    return SceneShader(Switches(look, "in") + k_varyings + k_shade +
                       (look == SurfaceLook::Water ? k_waterFragment : k_solidFragment));
}

} // namespace host
