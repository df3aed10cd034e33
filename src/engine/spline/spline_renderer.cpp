/*
 * Supplies the renderer with the tube of the SplineContainer on the same object, built on demand
 * and dropped when the radius is set.
 */
#include "engine/spline/spline_renderer.h"

#include "engine/content/declaration.h"
#include "engine/scene/scene_object.h"
#include "engine/spline/spline_container.h"

namespace engine {

void SplineRenderer::Declare(Declaration<SplineRenderer>& type)
{
    type.Base<Renderer>();
    type.Requires<SplineContainer>();
    type.Setting("radius", &SplineRenderer::radius, &SplineRenderer::radius).Range(0);
}
REGISTER_TYPE(SplineRenderer);

void SplineRenderer::radius(float value)
{
    m_radius = value;
    m_tube.reset();
}

Renderer::Geometry SplineRenderer::geometry() const
{
    // Without a container nothing is kept: the result is null, and the next call looks again.
    if (!m_tube)
        if (const Ref<SplineContainer> container = GetComponent<SplineContainer>())
            m_tube = std::make_shared<TriangleMesh>(container->Tube(m_radius));
    return m_tube;
}

} // namespace engine
