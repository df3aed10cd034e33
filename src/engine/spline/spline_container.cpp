/*
 * Builds a Spline from the declared points on first use, keeps it, and carries its answers from
 * the object's own space into the world. The tube stays in the object's space, for its users to
 * place.
 */
#include "engine/spline/spline_container.h"

#include "engine/content/declaration.h"
#include "engine/math/tube.h"
#include "engine/scene/outlines.h"
#include "engine/scene/transform.h"

namespace engine {

void SplineContainer::Declare(Declaration<SplineContainer>& type)
{
    type.Setting("points", &SplineContainer::points).Required();
    type.Setting("ups", &SplineContainer::ups).Tooltip("Which way is up at each point, for banked turns and loops.");
    type.Setting("closed", &SplineContainer::closed, &SplineContainer::closed);
}
REGISTER_TYPE(SplineContainer);

const Spline& SplineContainer::spline() const
{
    // Nothing clears the kept curve, so points, ups and closedness must be set before the first
    // query.
    if (!m_spline)
        m_spline.emplace(points, m_closed, ups);
    return *m_spline;
}

Vec3 SplineContainer::PositionAt(float t) const
{
    return transform().TransformPoint(spline().PositionAt(t));
}

Vec3 SplineContainer::TangentAt(float t) const
{
    // The full matrix, scale included, keeps the tangent along the scaled curve, but changes its
    // length.
    return Normalized(Mat3(transform().localToWorld()) * spline().TangentAt(t));
}

Vec3 SplineContainer::UpAt(float t) const
{
    // An uneven scale leans the tangent, and up has to stay square to it.
    return Normalized(ProjectOnPlane(transform().TransformDirection(spline().UpAt(t)), TangentAt(t)));
}

TriangleMesh SplineContainer::Tube(float radius) const
{
    constexpr int k_sides = 12;
    return TubeTriangles(spline().Polyline(), m_closed, std::abs(radius), k_sides);
}

void SplineContainer::OnDrawOutlines(Outlines& outlines)
{
    constexpr Color k_outline{0.3f, 0.7f, 1, 1};
    // Two points give 24 lines, each a 24th of the length; no points give none, and no division by
    // zero.
    const auto lines = static_cast<float>(points.size() * 12);
    for (float line = 0; line < lines; ++line)
        outlines.Line(PositionAt(line / lines), PositionAt((line + 1) / lines), k_outline);
}

} // namespace engine
