#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {

/// Where a point of the world lies on a map: its x and z.
inline Vec2 OnMap(Vec3 point)
{
    return {point.x, point.z};
}

/// The two-way roads of a level, seen from above.
class RoadGraph : public Component {
public:
    using Line = std::vector<Vec2>;

    static void Declare(Declaration<RoadGraph>& type);

    /// Roads meet where they share a point. Two that merely cross do not.
    std::vector<Line> roads;

    /// Across country to the nearest road, the shortest way along the roads, and across country to the goal. It is a
    /// straight line when the roads do not lead there, or when reaching them is already the longer way.
    Line Route(Vec2 start, Vec2 goal) const;

private:
    void OnDrawOutlines(Outlines& outlines) override;
};

} // namespace engine
