#include "gameplay/boat/water_effect.h"

#include "engine/content/declaration.h"
#include "engine/physics/collision.h"

namespace Brimvolt {
namespace {

constexpr float k_splashSpeed = 10; ///< Metres a second of impact above which wreckage splashes.
constexpr float k_sinkingTime = 3;  ///< Seconds before sunk wreckage is removed.
constexpr float k_minSplashSize = 0.5f;
constexpr float k_maxSplashSize = 1.25f;

} // namespace

void WaterEffect::Declare(Declaration<WaterEffect>& type)
{
    type.Requires<Renderer>();
    type.Setting("scrollSpeed", &WaterEffect::scrollSpeed).Tooltip("Per second.");
    type.Setting("splashParticle", &WaterEffect::splashParticle).Required();
}
REGISTER_TYPE(WaterEffect);

void WaterEffect::OnFrame()
{
    rend->material().textureOffset = {Time::time() * scrollSpeed, 0};
}

void WaterEffect::OnCollisionEnter(const Collision& collision)
{
    Collider& hit = *collision.collider;
    if (!hit.CompareTag("Collapsable") && !hit.CompareTag("Enemy"))
        return;

    SceneObject& wreck = hit.object();
    if (const Ref<Collider> first = wreck.GetComponent<Collider>())
        first->enabled(false);
    if (Length(collision.relativeVelocity) > k_splashSpeed) {
        // Drawn one by one, so that the three angles take their numbers in order.
        const int a = RandomRange(0, 360);
        const int b = RandomRange(0, 360);
        const int c = RandomRange(0, 360);
        SceneObject& splash = Instantiate(splashParticle, collision.contacts[0].point, FromEuler(Vec3(a, b, c)));
        splash.transform().localScale(Vec3(RandomRange(k_minSplashSize, k_maxSplashSize)));
    }
    Destroy(wreck, k_sinkingTime);
}

} // namespace Brimvolt
