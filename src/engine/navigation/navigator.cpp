#include "engine/navigation/navigator.h"

#include "engine/content/declaration.h"

namespace engine {
namespace {

/// The roads are searched again once the traveller has come this far, which is about a pixel of a minimap.
constexpr float k_replanDistance = 1;

} // namespace

void Navigator::targetPoint(std::optional<Vec3> value)
{
    m_targetPoint = value;
    m_route.clear();
}

void Navigator::Follow(Vec3 traveller)
{
    const Vec2 start = OnMap(traveller);
    if (!m_targetPoint || (!m_route.empty() && Distance(start, m_plannedFrom) < k_replanDistance))
        return;
    m_plannedFrom = start;
    m_route = graph->Route(start, OnMap(*m_targetPoint));
}

void Navigator::Declare(Declaration<Navigator>& type)
{
    type.Setting("graph", &Navigator::graph).Required();
    type.Setting("targetPoint", &Navigator::targetPoint, &Navigator::targetPoint);
    type.Property("route", &Navigator::route);
}
REGISTER_TYPE(Navigator);

} // namespace engine
