#include "engine/camera/subject_fade.h"

#include "engine/graphics/renderer.h"

namespace engine {
namespace {

constexpr float k_unseenWithin = 0.5f; ///< Units from the subject's centre line.
constexpr float k_opaqueBeyond = 1.5f;

} // namespace

float SubjectOpacity(float gap)
{
    return Clamp01(InverseLerp(k_unseenWithin, k_opaqueBeyond, gap));
}

void FadeSubject(const Transform& subject, float opacity)
{
    for (const Ref<Renderer>& renderer : subject.GetComponentsInChildren<Renderer>())
        renderer->opacity = opacity;
}

} // namespace engine
