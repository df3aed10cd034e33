#pragma once

#include "engine/math/color.h"
#include "engine/math/rotation.h"

#include <vector>

namespace engine {

/// The world-space lines with which components show level authors what is otherwise invisible.
class Outlines {
public:
    struct Segment {
        Vec3 from;
        Vec3 to;
        Color color;
    };

    void Line(Vec3 from, Vec3 to, Color color) { m_segments.push_back({from, to, color}); }
    void Box(Vec3 center, Vec3 size, Quat rotation, Color color);
    void Sphere(Vec3 center, float radius, Color color);
    /// `a` and `b` are the centres of its two end spheres.
    void Capsule(Vec3 a, Vec3 b, float radius, Color color);

    const std::vector<Segment>& segments() const { return m_segments; }

private:
    void Circle(Vec3 center, Vec3 u, Vec3 v, Color color);

    std::vector<Segment> m_segments;
};

} // namespace engine
