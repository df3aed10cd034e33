#include "engine/physics/geometry/sweep.h"

#include "engine/physics/geometry/nearest.h"

#include <algorithm>
#include <cmath>

namespace engine::geometry {
namespace {

/// A gap this narrow is contact.
constexpr double k_arrived = 1e-9;

/// Starting no deeper than this is touching rather than overlapping: positions come from floats.
constexpr double k_touching = 1e-5;

/// A sweep that never gets deeper than this only brushes. Lower, and rounding far from the origin makes seams catch;
/// higher, and distances are no longer right to 0.0001.
constexpr double k_brushDepth = 5e-5;

/// Closing in faster than this, per unit travelled, is never brushing.
constexpr double k_brushApproach = 0.05;

/// A face takes two steps and an edge about five; a tangent is the worst, and halves what is left each time.
constexpr int k_maxSteps = 48;

/// Newton's method on the gap. The gap between convex shapes is a convex function of the travel, so no step
/// overshoots, and once the gap stops shrinking it never shrinks again.
template <class Shape>
std::optional<Impact> Advance(const Sweep& sweep, double radius, const Shape& shape)
{
    double travel = 0;
    for (int step = 0; step < k_maxSteps; ++step) {
        const Nearest nearest = NearestTo(sweep.capsule.core.Moved(sweep.direction * travel), shape);
        const double gap = nearest.distance - radius;
        const double approach = -glm::dot(sweep.direction, nearest.normal);
        if (approach <= 0 || gap < -k_touching)
            break;
        if (gap <= k_arrived)
            return Impact{nearest.point, nearest.normal, travel};
        travel += gap / approach;
        if (travel > sweep.length + k_arrived)
            break;
    }
    return std::nullopt;
}

template <class Shape>
std::optional<Impact> SweepAgainst(const Sweep& sweep, const Shape& shape)
{
    const double radius = sweep.capsule.radius;
    const std::optional<Impact> impact = Advance(sweep, radius, shape);
    const bool shallow = impact && -glm::dot(sweep.direction, impact->normal) < k_brushApproach;
    if (shallow && radius > k_brushDepth && !Advance(sweep, radius - k_brushDepth, shape))
        return std::nullopt;
    return impact;
}

std::optional<Impact> ImpactOn(const Sweep& sweep, const Capsule& capsule)
{
    return SweepAgainst(sweep, capsule);
}

std::optional<Impact> ImpactOn(const Sweep& sweep, const Box& box)
{
    if (sweep.capsule.radius > 0)
        return SweepAgainst(sweep, box);

    const Vec3d origin = box.ToLocal(sweep.capsule.core.a), direction = sweep.direction * box.axes;
    double enter = -std::numeric_limits<double>::infinity(), leave = sweep.length;
    int face = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > box.extents[axis])
                return std::nullopt;
            continue;
        }
        const double inverse = 1 / direction[axis];
        const double middle = -origin[axis] * inverse, half = box.extents[axis] * std::abs(inverse);
        if (middle - half > enter) {
            enter = middle - half;
            face = axis;
        }
        leave = std::min(leave, middle + half);
    }
    if (enter < -k_arrived || enter > leave + k_arrived)
        return std::nullopt;
    return Impact{sweep.capsule.core.a + sweep.direction * enter,
                  direction[face] < 0 ? box.axes[face] : -box.axes[face], std::max(enter, 0.0)};
}

std::optional<Impact> ImpactOn(const Sweep& sweep, const Triangle& triangle)
{
    const double approach = -glm::dot(sweep.direction, triangle.normal);
    if (approach <= 0)
        return std::nullopt;

    // Nothing can touch the triangle before it touches its plane; if that place is on the triangle, it is the answer.
    const auto& [core, radius] = sweep.capsule;
    const double heightA = triangle.HeightOf(core.a), heightB = triangle.HeightOf(core.b);
    const double gap = std::min(heightA, heightB) - radius;
    if (gap > approach * sweep.length + k_arrived || std::max(heightA, heightB) + radius < -k_arrived)
        return std::nullopt;
    if (radius == 0 || (gap >= 0 && approach >= k_brushApproach)) {
        const double travel = std::max(gap / approach, 0.0);
        const Vec3d point =
            (heightA <= heightB ? core.a : core.b) + sweep.direction * travel - triangle.normal * radius;
        if (triangle.Covers(point))
            return Impact{point, triangle.normal, travel};
    }
    return radius > 0 ? SweepAgainst(sweep, triangle) : std::nullopt;
}

} // namespace

std::optional<Impact> FirstImpact(const Sweep& sweep, const Convex& shape)
{
    return std::visit([&](const auto& each) { return ImpactOn(sweep, each); }, shape);
}

} // namespace engine::geometry
