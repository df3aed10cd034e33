#pragma once

#include "engine/graphics/environment.h"
#include "host/drawing/effect_painter.h"
#include "host/drawing/frame_uniforms.h"
#include "host/drawing/scene_target.h"
#include "host/drawing/shadow_map.h"
#include "host/drawing/sky_painter.h"
#include "host/drawing/surface_list.h"

namespace host {

/// Draws the current world as its cameras see it: shadows, solids, sky, then whatever blends.
class ScenePainter {
public:
    explicit ScenePainter(TextureCache& textures);

    /// Fills the window, and leaves it bound with the viewport covering it.
    void Draw(glm::ivec2 windowSize, Quality quality, bool outlines, gl::DrawCounts& counts);

private:
    void DrawCamera(const engine::Camera& camera, bool outlines, gl::DrawCounts& counts);
    void Prepare(const engine::Camera& camera, const View& view);
    void DrawShadows(gl::DrawCounts& counts);
    void DrawBlended(const View& view, gl::DrawCounts& counts);

    std::optional<SceneTarget> m_target;
    ShadowMap m_shadowMap;
    gl::Texture m_ripples;
    gl::Buffer m_uniformBuffer;
    SurfaceList m_surfaces;
    SurfacePainter m_surfacePainter;
    SkyPainter m_skyPainter;
    EffectPainter m_effectPainter;
};

} // namespace host
