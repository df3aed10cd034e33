/*
 * Renders each showing camera into an off-screen target, then stretches that over the window.
 * Prepare gathers a camera's surfaces and uploads the uniforms that its passes read. The shadow
 * map comes next, then solids, sky and blended surfaces, with the effects among the last. Only
 * solids write the target's depth, and the passes rely on this order and on the GL state set
 * between them.
 */
#include "host/drawing/scene_painter.h"

#include "engine/graphics/drop_shadow.h"
#include "engine/scene/hooks.h"
#include "engine/scene/time.h"
#include "host/drawing/ripple_texture.h"

namespace host {

using namespace engine;

namespace {

/// World units under water at which the fog hides everything.
constexpr float k_sightUnderWater = 45;

void SetWeather(FrameUniforms& frame, const Weather& weather)
{
    frame.sunLight = ToLinear(weather.sunColor);
    frame.skyLight = ToLinear(weather.skyLight);
    frame.groundLight = ToLinear(weather.groundLight);
    frame.zenith = ToVec4(weather.skyColor.WithAlpha(weather.clouds));
    frame.horizon = ToVec4(weather.horizonColor);
    frame.nadir = ToVec4(weather.groundColor);
    frame.ranges.x = weather.fogStart;
    frame.ranges.y = 1 / std::max(weather.fogEnd - weather.fogStart, k_minLength);
}

Weather UnderWater(Weather weather, Color water)
{
    weather.horizonColor = weather.groundColor = water;
    // The fog starts behind the eye: 6.75 into a range of 51.75 makes FogAt about 0.24 at distance
    // 0, so even near things are tinted.
    weather.fogStart = -0.15f * k_sightUnderWater;
    weather.fogEnd = k_sightUnderWater;
    return weather;
}

void SetDropShadow(FrameUniforms& frame, const DropShadow* shadow)
{
    // Without a shadow the radius is 1 rather than 0, while dropDown keeps its zeros.
    frame.dropCenter.w = 1;
    if (shadow) {
        frame.dropCenter = {shadow->transform().position(), shadow->radius};
        frame.dropDown = {-shadow->transform().up(), shadow->reach};
    }
}

} // namespace

ScenePainter::ScenePainter(TextureCache& textures)
    : m_ripples(MakeRippleTexture()), m_surfaces(textures), m_effectPainter(textures)
{
}

void ScenePainter::Draw(glm::ivec2 windowSize, Quality quality, bool outlines, gl::DrawCounts& counts)
{
    if (!m_target || !m_target->Suits(windowSize, quality))
        m_target.emplace(windowSize, quality);

    glFrontFace(GL_CW);
    // Lets the sky pass, as it lies at exactly the depth that the buffer is cleared to.
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (!Camera::Front()) {
        m_target->Bind();
        glClearColor(0.07f, 0.09f, 0.14f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (const Ref<Camera>& camera : Camera::Showing())
        DrawCamera(*camera, outlines, counts);

    m_target->Show();
    glViewport(0, 0, windowSize.x, windowSize.y);
}

void ScenePainter::DrawCamera(const Camera& camera, bool outlines, gl::DrawCounts& counts)
{
    const View view(camera);
    Prepare(camera, view);

    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    DrawShadows(counts);

    m_target->Bind();
    // Rounded up like the target's own size: at a scale of 0.5, a width of 1365 becomes 683 in
    // both.
    const glm::ivec4 area = glm::ceil(camera.pixelViewport() * m_target->scale());
    glViewport(area.x, area.y, area.z, area.w);
    // glClear ignores the viewport, so each camera starts with an empty depth buffer and draws
    // over those before it.
    glClear(GL_DEPTH_BUFFER_BIT);
    gl::BindTexture(k_shadowUnit, m_shadowMap.texture());
    gl::BindTexture(k_rippleUnit, m_ripples);
    m_surfacePainter.Draw(m_surfaces.solid, counts);

    glDepthMask(GL_FALSE);
    m_skyPainter.Draw(view.worldToClip, view.eye, counts);
    glEnable(GL_BLEND);
    DrawBlended(view, counts);
    // glClear obeys the depth mask, so it must be back on before the next camera's shadow map is
    // cleared.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);

    if (outlines) {
        Outlines lines;
        Hooks::DrawOutlines(lines);
        m_effectPainter.DrawOutlines(lines, counts);
    }
}

void ScenePainter::Prepare(const Camera& camera, const View& view)
{
    const Weather weather = Environment::Current();
    const Vec3 toSun = FromEuler({-weather.sunElevation, weather.sunHeading, 0}) * k_forward;
    // A shadow distance of 50 gives a radius of 30 with the centre 21 ahead, which covers the line
    // of sight from 9 behind the eye to 51 in front.
    const float shadowRadius = std::max(0.6f * weather.shadowDistance, 1.0f);

    FrameUniforms frame{.viewProjection = view.worldToClip,
                        .worldToShadow =
                            ShadowMap::Aim(view.eye + view.forward * (0.7f * shadowRadius), shadowRadius, toSun),
                        .eye = {view.eye, Time::time()},
                        .toSun = {toSun, ShadowMap::TexelWidth(shadowRadius)},
                        .ranges = {0, 0, camera.nearPlane, camera.farPlane}};
    const Ref<DropShadow> dropShadow = DropShadow::Shown();
    // Needs the shadow matrix, and must run before waterAtEye is read for the weather.
    m_surfaces.Gather(view, frame.worldToShadow, weather.fogEnd, dropShadow);
    SetWeather(frame, m_surfaces.waterAtEye ? UnderWater(weather, *m_surfaces.waterAtEye) : weather);
    SetDropShadow(frame, dropShadow);

    gl::Upload(m_uniformBuffer, std::vector{frame}, GL_STREAM_DRAW, GL_UNIFORM_BUFFER);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, m_uniformBuffer);
}

void ScenePainter::DrawShadows(gl::DrawCounts& counts)
{
    m_shadowMap.Begin();
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes casters away from the sun, and steep ones further, so that lit surfaces do not shade
    // themselves.
    glPolygonOffset(1.5f, 8);
    m_surfacePainter.Draw(m_surfaces.casters, counts);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ScenePainter::DrawBlended(const View& view, gl::DrawCounts& counts)
{
    // The list must be sorted by renderQueue for upper_bound to work. Surfaces at
    // k_transparentQueue itself still come before the effects.
    const std::span<const Surface> surfaces = m_surfaces.blended;
    // Water gets a copy of the depth, as the target's own cannot be sampled while it is drawn to.
    // The copy holds just the solids, and is skipped when there is no water.
    if (std::ranges::any_of(surfaces, [](const Surface& surface) { return surface.batch.look == SurfaceLook::Water; }))
        gl::BindTexture(k_depthUnit, m_target->CopyDepth());

    // Effects come at the end of the transparent queue. Under water back faces are kept, to show the surface overhead.
    const auto late = std::ranges::upper_bound(surfaces, Material::k_transparentQueue, {}, &Surface::renderQueue);
    const auto cullBackFaces = [&] { m_surfaces.waterAtEye ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE); };
    cullBackFaces();
    m_surfacePainter.Draw({surfaces.begin(), late}, counts);
    // Effect quads may wind either way, so none may be culled.
    glDisable(GL_CULL_FACE);
    m_effectPainter.DrawEffects(view, counts);
    cullBackFaces();
    m_surfacePainter.Draw({late, surfaces.end()}, counts);
}

} // namespace host
