/*
 * Decides which cameras are seen and maps world points to clip space and to pixels. Showing sorts
 * the enabled cameras and drops the hidden ones; Front looks at the first that remains, and Main
 * falls back on Front. Both projections take their angle and aspect from Spread, so a change there
 * moves them together.
 */
#include "engine/graphics/camera.h"

#include "engine/content/declaration.h"
#include "engine/scene/screen.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

bool FillsScreen(const Camera& camera)
{
    const Vec4 area = camera.viewport;
    return area.x <= 0 && area.y <= 0 && area.x + area.z >= 1 && area.y + area.w >= 1;
}

} // namespace

Ref<Camera> Camera::Main()
{
    for (const Ref<Camera>& camera : FindComponents<Camera>())
        if (camera->main && camera->enabled())
            return camera;
    return Front();
}

Ref<Camera> Camera::Front()
{
    const std::vector<Ref<Camera>> showing = Showing();
    // Looking at the first is enough, because Showing empties its list before it adds a camera
    // that fills the screen.
    return !showing.empty() && FillsScreen(*showing.front()) ? showing.front() : Ref<Camera>();
}

std::vector<Ref<Camera>> Camera::Showing()
{
    std::vector<Ref<Camera>> cameras = FindComponents<Camera>();
    // Stable, so that equal orders keep the sequence in which FindComponents gave them.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->order; });
    std::vector<Ref<Camera>> showing;
    for (const Ref<Camera>& camera : cameras) {
        if (!camera->enabled())
            continue;
        if (FillsScreen(*camera))
            showing.clear();
        showing.push_back(camera);
    }
    return showing;
}

Vec4 Camera::pixelViewport() const
{
    const Vec2 screen = Service<Screen>().size;
    // The minimum of one pixel also keeps the aspect ratio in Spread from dividing by zero.
    return {Vec2(viewport) * screen, glm::max(Vec2(viewport.z, viewport.w) * screen, 1.0f)};
}

Mat4 Camera::worldToClip() const
{
    const Vec2 zoom = 1.0f / Spread();
    const float depth = farPlane - nearPlane;
    // Each row of text is a column of the matrix. The lone 1 copies the distance ahead into w, and
    // depth runs from -1 at the near plane to 1 at the far one.
    const Mat4 projection(zoom.x, 0, 0, 0,                         //
                          0, zoom.y, 0, 0,                         //
                          0, 0, (farPlane + nearPlane) / depth, 1, //
                          0, 0, -2 * farPlane * nearPlane / depth, 0);
    return glm::translate(projection * glm::mat4_cast(Inverse(transform().rotation())), -transform().position());
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const
{
    const Vec3 local = transform().InverseTransformDirection(point - transform().position());
    // Keeps the divisor away from zero for a point level with the camera.
    const float ahead = Sign(local.z) * std::max(std::abs(local.z), k_minLength);
    // At 60 degrees Spread gives 0.577 upwards, so a point 1 ahead and 0.577 up has a share of 1,
    // the top edge.
    const Vec2 share = 0.5f + 0.5f * Vec2(local) / (Spread() * ahead);
    const Vec4 area = pixelViewport();
    return {Vec2(area) + share * Vec2(area.z, area.w), local.z};
}

Vec2 Camera::Spread() const
{
    const Vec4 area = pixelViewport();
    return Vec2(area.z / area.w, 1) * std::tan(Clamp(fieldOfView, 1.0f, 179.0f) / 2 * k_degreesToRadians);
}

void Camera::Declare(Declaration<Camera>& type)
{
    type.Setting("main", &Camera::main);
    type.Setting("fieldOfView", &Camera::fieldOfView).Range(1, 179).Tooltip("Degrees, from bottom to top.");
    // At 0 the projection would give every point the same depth.
    type.Setting("nearPlane", &Camera::nearPlane).Range(0.001);
    type.Setting("farPlane", &Camera::farPlane).Range(0.01);
    type.Setting("order", &Camera::order).Tooltip("A higher one is drawn over a lower.");
    type.Setting("viewport", &Camera::viewport).Tooltip("Left, bottom, width and height, as shares of the screen.");
}
REGISTER_TYPE(Camera);

} // namespace engine
