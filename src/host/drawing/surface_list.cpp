/*
 * Turns every registered renderer into at most one Surface for a view, which may be listed twice:
 * among the casters and among the solid or blended. Gather drives the steps: Place fits a box
 * matrix around the renderer, the size, fog and frustum tests cull it, Paint fills in batch,
 * instance data and queue, and Sort orders the lists. The surfaces hold raw pointers to meshes
 * from m_meshes, so they are only good until the next Gather.
 */
#include "host/drawing/surface_list.h"

#include "engine/scene/world.h"

#include <glm/gtc/matrix_transform.hpp>

namespace host {

using namespace engine;

namespace {

// Sizes as seen from the eye, in radians. A pixel is about 0.0015.
constexpr float k_smallestDrawn = 0.003f;
// Four times the limit for drawing, so a receding object loses its shadow before it vanishes: at
// distance 100 it casts above a diameter of 1.2 and is drawn above 0.3.
constexpr float k_smallestCaster = 0.012f;
constexpr float k_smallestFineShape = 0.08f;
constexpr float k_farthestBevel = 45; // In world units.

// An explicit queue wins even over water. The alpha passed in already includes the renderer's
// opacity, so fading a solid object moves it to the transparent queue.
int QueueOf(const MaterialSettings& material, Color color)
{
    if (material.renderQueue != Material::k_automaticQueue)
        return material.renderQueue;
    if (material.water)
        return Material::k_waterQueue;
    return material.transparent || color.a < 1 ? Material::k_transparentQueue : Material::k_solidQueue;
}

SurfaceLook LookOf(const MaterialSettings& material)
{
    if (material.water)
        return SurfaceLook::Water;
    if (!material.texture)
        return SurfaceLook::Plain;
    return material.mapping == Material::Mapping::Tiled ? SurfaceLook::Tiled : SurfaceLook::Stretched;
}

// Water counts as blended whatever its queue, because an explicit queue may lie below the first
// blended one.
bool IsBlended(const Surface& surface)
{
    return surface.renderQueue >= Material::k_firstBlendedQueue || surface.batch.look == SurfaceLook::Water;
}

Vec3 SizeOf(const Mat4& box)
{
    return {Length(box[0]), Length(box[1]), Length(box[2])};
}

bool Contains(const Mat4& box, Shape shape, Vec3 point)
{
    // The inverse takes the point into the unit cube, which spans -0.5 to 0.5. In a box 4 wide, a
    // point 1 from the centre gives 0.25 and is inside; one 3 away gives 0.75. Shapes other than a
    // box are tested as the ball filling that cube.
    const Vec3 unit = glm::abs(glm::inverse(box) * Vec4(point, 1));
    return (shape == Shape::Box ? std::max({unit.x, unit.y, unit.z}) : Length(unit)) < 0.5f;
}

} // namespace

void SurfaceList::Gather(const View& view, const Mat4& worldToShadow, float fogEnd, const DropShadow* dropShadow)
{
    casters.clear();
    solid.clear();
    blended.clear();
    waterAtEye.reset();
    m_meshes.Prune();

    const Frustum sunView(worldToShadow);
    Service<Renderers>().ForEach([&](const Renderer& renderer) {
        const std::optional<Placed> placed = Place(renderer);
        if (!placed)
            return;
        // The diameter is the box's diagonal, so it bounds the object at any rotation: 3 by 4 by
        // 12 gives 13. The gap goes negative once the eye is within that radius.
        const float diameter = Length(SizeOf(placed->box)), distance = Distance(Vec3(placed->box[3]), view.eye);
        const float gap = distance - diameter / 2;
        const bool seen = diameter > k_smallestDrawn * distance && gap < fogEnd && view.frustum.Sees(placed->box);
        // Tested against the sun's frustum rather than the view's, since something behind the
        // camera can still throw a shadow into sight.
        const bool casts = renderer.castShadows && diameter > k_smallestCaster * distance &&
                           sunView.Sees(placed->box) && !(dropShadow && dropShadow->StandsInFor(renderer.transform()));
        if (!seen && !casts)
            return;

        const bool fine =
            diameter > k_smallestFineShape * distance && (placed->form.shape != Shape::Box || gap < k_farthestBevel);
        Surface surface = Paint(renderer, *placed, fine ? ShapeDetail::Fine : ShapeDetail::Coarse);
        surface.distance = distance;
        if (surface.batch.look == SurfaceLook::Water && Contains(placed->box, placed->form.shape, view.eye))
            waterAtEye = renderer.color();
        if (seen)
            (IsBlended(surface) ? blended : solid).push_back(surface);
        if (casts && !IsBlended(surface)) {
            // On a large round shape the coarse outline would show.
            const bool coarse = placed->form.shape == Shape::Box || diameter < 4;
            // Runs after the copy for drawing was pushed, so that one keeps its own batch. Texture
            // 0 lets casters with different textures share a draw call.
            surface.batch = {SurfaceLook::ShadowCaster, 0,
                             coarse ? MeshOf(*placed, ShapeDetail::Coarse) : surface.batch.mesh};
            casters.push_back(surface);
        }
    });
    Sort();
}

std::optional<SurfaceList::Placed> SurfaceList::Place(const Renderer& renderer)
{
    const auto toWorld = [&](Vec3 center, Vec3 size) {
        Mat4 box = glm::scale(glm::translate(renderer.transform().localToWorld(), center), size);
        if (glm::determinant(Mat3(box)) < 0) // Mirrored, it would be drawn inside out.
            box[0] = -box[0];
        return box;
    };
    const Renderer::Geometry geometry = renderer.geometry();
    if (const auto* shape = std::get_if<Renderer::SizedShape>(&geometry)) {
        // The lower limit keeps a flat shape's matrix invertible, which Contains needs.
        const Mat4 box = toWorld(shape->center, glm::max(glm::abs(shape->size), 0.001f));
        return Placed{box, ShapeInset(shape->form.shape, SizeOf(box), shape->bevel), nullptr, shape->form};
    }
    const auto& triangles = std::get<std::shared_ptr<const TriangleMesh>>(geometry);
    if (!triangles)
        return std::nullopt;
    const MeshCache::Fitted& fitted = m_meshes.Get(triangles);
    return Placed{toWorld(fitted.bounds.center, fitted.bounds.size()), k_one, &fitted.mesh, {}};
}

Surface SurfaceList::Paint(const Renderer& renderer, const Placed& placed, ShapeDetail detail)
{
    const MaterialSettings& material = renderer.settings();
    const Color color = renderer.color().WithAlpha(renderer.color().a * renderer.opacity);
    const Color top = material.topColor.value_or(color);
    // Stores the centre's three coordinates in the spare w of the axes, as the vertex shader
    // expects.
    const auto axis = [&](int i) { return Vec4(Vec3(placed.box[i]), placed.box[3][i]); };
    return {.batch = {LookOf(material), material.texture ? m_textures.Get(*material.texture) : 0,
                      MeshOf(placed, material.water && placed.form.shape == Shape::Box ? ShapeDetail::Coarse : detail)},
            .instance = {.axes = {axis(0), axis(1), axis(2)},
                         .inset = placed.inset,
                         .color = color,
                         .top = {top.r, top.g, top.b, material.topDepth},
                         .tiling = {material.tiling, material.textureOffset},
                         .glow = material.glow,
                         .shine = material.shine},
            .renderQueue = QueueOf(material, color)};
}

const GpuMesh* SurfaceList::MeshOf(const Placed& placed, ShapeDetail detail)
{
    if (placed.mesh)
        return placed.mesh;
    // A faceted shape or a ramp gains little from a second mesh, which would cost a draw call.
    const bool oneMesh = placed.form.sides >= 3 || placed.form.shape == Shape::Ramp;
    return &m_meshes.Get(placed.form, oneMesh ? ShapeDetail::Fine : detail);
}

void SurfaceList::Sort()
{
    std::ranges::stable_sort(casters, {}, &Surface::batch);
    // Batch comes before distance so that equal batches become neighbours and merge into one call;
    // near to far within a batch lets the depth test reject hidden pixels.
    std::ranges::stable_sort(solid, {}, [](const Surface& s) { return std::tie(s.renderQueue, s.batch, s.distance); });
    // Blending needs far before near, so the batch is no key here and surfaces merge only where
    // neighbours happen to match.
    std::ranges::stable_sort(blended, {}, [](const Surface& s) { return std::pair(s.renderQueue, -s.distance); });
}

} // namespace host
