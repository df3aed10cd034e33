#include "engine/camera/subject_fade.h"

#include "engine/graphics/renderer.h"

namespace engine {
namespace {

/// Units from the subject's centre line. At 1.5 it is half seen; beyond 2.5, from where a gorilla no longer fills
/// the screen, it is whole.
constexpr float k_unseenWithin = 0.6f;
constexpr float k_opaqueBeyond = 2.5f;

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
