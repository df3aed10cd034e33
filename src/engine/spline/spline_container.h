#pragma once

#include "engine/math/shapes.h"
#include "engine/scene/component.h"
#include "engine/spline/spline.h"

#include <optional>

namespace engine {

/// Puts a spline in the scene. Its points lie in the object's own space, and are fixed once the curve has been used.
class SplineContainer final : public Component {
public:
    std::vector<Vec3> points{{0, 0, 0}, {0, 0, 1}};

    /// Which way is up at each point, for banked turns and loops. Points beyond the end of the list take plain up.
    std::vector<Vec3> ups;

    bool closed() const { return m_closed; }
    void closed(bool value) { m_closed = value; }

    /// In the object's own space.
    const Spline& spline() const;

    /// Both points are in the object's own space.
    Spline::Point NearestPoint(Vec3 localPoint, int resolution, int iterations) const
    {
        return spline().NearestPoint(localPoint, resolution, iterations);
    }

    // In world space; the directions are unit vectors.
    Vec3 PositionAt(float t) const;
    Vec3 TangentAt(float t) const;
    Vec3 UpAt(float t) const;

    /// A round tube along the curve, in the object's own space.
    TriangleMesh Tube(float radius) const;

    static void Declare(Declaration<SplineContainer>& type);

private:
    void OnDrawOutlines(Outlines& outlines) override;

    bool m_closed = false;
    mutable std::optional<Spline> m_spline;
};

} // namespace engine
