#include "engine/physics/geometry/nearest.h"

#include <algorithm>
#include <cmath>

namespace engine::geometry {
namespace {

/// A length this small is rounding noise. Dropping it is what makes the normal of a face exact.
constexpr double k_noise = 1e-10;

double Clamp01(double value)
{
    return std::min(std::max(value, 0.0), 1.0);
}

Nearest FromOffset(const Vec3d& point, const Vec3d& offset)
{
    const double distance = glm::length(offset);
    return distance > k_noise ? Nearest{point, offset / distance, distance} : Nearest{point, {}, 0};
}

/// How far a point in a box's own frame sticks out of it along each axis.
Vec3d Excess(const Vec3d& point, const Vec3d& extents)
{
    return point - glm::clamp(point, -extents, extents);
}

/// The fraction of `span` at which `start + span * t` is closest to a centred box.
///
/// The slope of the squared distance never falls, and is linear between the places where the segment crosses the
/// plane of a face. Closing in on its zero by those places leaves one linear piece to solve.
double ClosestFraction(const Vec3d& start, const Vec3d& span, const Vec3d& extents)
{
    const auto slopeAt = [&](double t) { return glm::dot(span, Excess(start + span * t, extents)); };

    double low = 0, lowSlope = slopeAt(0);
    if (lowSlope >= 0)
        return 0;
    double high = 1, highSlope = slopeAt(1);
    if (highSlope <= 0)
        return 1;

    for (int axis = 0; axis < 3; ++axis) {
        if (span[axis] == 0)
            continue;
        for (const double face : {-extents[axis], extents[axis]}) {
            const double t = (face - start[axis]) / span[axis];
            if (t <= low || t >= high)
                continue;
            const double slope = slopeAt(t);
            (slope < 0 ? low : high) = t;
            (slope < 0 ? lowSlope : highSlope) = slope;
        }
    }
    return low + (high - low) * lowSlope / (lowSlope - highSlope);
}

/// The shortest way from a shape to a segment, before it is measured.
struct Link {
    Vec3d point;
    Vec3d offset;
};

Link LinkBetween(const Segment& segment, const Segment& shape)
{
    const Vec3d u = segment.b - segment.a, v = shape.b - shape.a, w = segment.a - shape.a;
    const double uu = glm::dot(u, u), uv = glm::dot(u, v), vv = glm::dot(v, v);
    const double uw = glm::dot(u, w), vw = glm::dot(v, w);

    // Start where the two lines are closest, then let each segment answer the other's clamped choice.
    const double skew = uu * vv - uv * uv;
    double s = skew > 1e-14 * uu * vv ? Clamp01((uv * vw - vv * uw) / skew) : 0;
    const double t = vv > 0 ? Clamp01((uv * s + vw) / vv) : 0;
    s = uu > 0 ? Clamp01((uv * t - uw) / uu) : 0;
    return {shape.a + v * t, w + u * s - v * t};
}

Nearest NearestOnBorder(const Segment& segment, const Triangle& shape)
{
    Link best = LinkBetween(segment, {shape.a, shape.b});
    for (const Segment& edge : {Segment{shape.b, shape.c}, Segment{shape.c, shape.a}}) {
        const Link link = LinkBetween(segment, edge);
        if (glm::dot(link.offset, link.offset) < glm::dot(best.offset, best.offset))
            best = link;
    }
    Nearest nearest = FromOffset(best.point, best.offset);
    if (glm::dot(nearest.normal, shape.normal) > 1 - 1e-12)
        nearest.normal = shape.normal;
    return nearest;
}

} // namespace

Nearest NearestTo(const Segment& segment, const Segment& shape)
{
    const Link link = LinkBetween(segment, shape);
    return FromOffset(link.point, link.offset);
}

Nearest NearestTo(const Segment& segment, const Capsule& shape)
{
    const Nearest core = NearestTo(segment, shape.core);
    return {core.point + core.normal * shape.radius, core.normal, core.distance - shape.radius};
}

Nearest NearestTo(const Segment& segment, const Box& shape)
{
    Vec3d closest = shape.ToLocal(segment.a);
    if (segment.a != segment.b) {
        const Vec3d span = (segment.b - segment.a) * shape.axes;
        closest += span * ClosestFraction(closest, span, shape.extents);
    }

    Vec3d excess = Excess(closest, shape.extents);
    for (int axis = 0; axis < 3; ++axis)
        excess[axis] = std::abs(excess[axis]) < k_noise ? 0 : excess[axis];

    const Nearest local = FromOffset(closest - excess, excess);
    return {shape.center + shape.axes * local.point, shape.axes * local.normal, local.distance};
}

Nearest NearestTo(const Segment& segment, const Triangle& shape)
{
    const double heightA = shape.HeightOf(segment.a), heightB = shape.HeightOf(segment.b);
    if (heightA * heightB < 0) {
        const Vec3d crossing = glm::mix(segment.a, segment.b, heightA / (heightA - heightB));
        return shape.Covers(crossing) ? Nearest{crossing, {}, 0} : NearestOnBorder(segment, shape);
    }

    const bool aIsLower = std::abs(heightA) <= std::abs(heightB);
    const Vec3d& end = aIsLower ? segment.a : segment.b;
    const double height = aIsLower ? heightA : heightB;
    if (!shape.Covers(end))
        return NearestOnBorder(segment, shape);
    return {end - shape.normal * height, shape.normal * glm::sign(height), std::abs(height)};
}

Vec3d ClosestPoint(const Convex& shape, const Vec3d& point)
{
    const Nearest nearest = std::visit([&](const auto& each) { return NearestTo({point, point}, each); }, shape);
    return nearest.distance > 0 ? nearest.point : point;
}

} // namespace engine::geometry
