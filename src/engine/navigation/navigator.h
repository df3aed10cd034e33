#pragma once

#include "engine/navigation/road_graph.h"

#include <optional>

namespace engine {

/// Keeps the route from a traveller to a target point.
class Navigator : public Component {
public:
    static void Declare(Declaration<Navigator>& type);

    Ref<RoadGraph> graph;

    std::optional<Vec3> targetPoint() const { return m_targetPoint; }
    void targetPoint(std::optional<Vec3> value);

    /// Empty without a target, and until Follow has said where the traveller is.
    const RoadGraph::Line& route() const { return m_route; }
    void Follow(Vec3 traveller);

private:
    std::optional<Vec3> m_targetPoint;
    RoadGraph::Line m_route;
    Vec2 m_plannedFrom;
};

} // namespace engine
