#pragma once

#include "engine/math/vector.h"

#include <span>
#include <vector>

namespace engine {

/// A smooth curve through a list of points. A place on it is a parameter t, the share of its length that lies behind:
/// 0 at the first point, and 1 at the last or, on a closed curve, back at the first.
class Spline {
public:
    struct Point {
        Vec3 position;
        float t = 0;
    };

    Spline() : Spline({}, false) {}

    /// `ups` banks the curve, one direction for each point; points beyond its end take plain up.
    Spline(std::span<const Vec3> points, bool closed, std::span<const Vec3> ups = {});

    bool closed() const { return m_closed; }
    float length() const { return static_cast<float>(m_distances.back()); }

    /// Beyond [0, 1] a closed curve wraps round and an open one stays at its end.
    Vec3 PositionAt(float t) const;

    /// Unit vectors at right angles to each other. A curve without length runs forward.
    Vec3 TangentAt(float t) const;
    Vec3 UpAt(float t) const;

    /// Picks the nearest of `resolution` chords, then searches round that place again, `iterations` times in all.
    Point NearestPoint(Vec3 point, int resolution, int iterations) const;

    /// Points that follow the curve closely when joined by straight lines: many in a bend, few on a straight. A closed
    /// curve does not give its first point twice.
    std::vector<Vec3> Polyline() const;

private:
    /// The cubic between two neighbouring points, for u from 0 to 1.
    struct Arc {
        glm::dvec3 start, startVelocity;
        glm::dvec3 end, endVelocity;
        Vec3 startUp, endUp;

        glm::dvec3 PositionAt(double u) const;
        glm::dvec3 VelocityAt(double u) const;
    };

    struct Place {
        const Arc& arc;
        double u;
    };

    double Confined(double t) const;
    Place Locate(double t) const;
    glm::dvec3 ExactPositionAt(double t) const;

    std::vector<Arc> m_arcs;         ///< Never empty.
    std::vector<double> m_distances; ///< Along the curve, at even steps of u through every arc.
    bool m_closed;
};

} // namespace engine
