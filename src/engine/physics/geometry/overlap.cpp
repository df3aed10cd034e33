#include "engine/physics/geometry/overlap.h"

#include "engine/physics/geometry/nearest.h"

#include <algorithm>
#include <array>

namespace engine::geometry {
namespace {

/// The shadow of a shape on a unit axis.
struct Interval {
    double min;
    double max;
};

Interval Project(const Capsule& capsule, const Vec3d& axis)
{
    const double a = glm::dot(capsule.core.a, axis), b = glm::dot(capsule.core.b, axis);
    return {std::min(a, b) - capsule.radius, std::max(a, b) + capsule.radius};
}

Interval Project(const Box& box, const Vec3d& axis)
{
    const double center = glm::dot(box.center, axis), half = glm::dot(glm::abs(axis * box.axes), box.extents);
    return {center - half, center + half};
}

Interval Project(const Triangle& triangle, const Vec3d& axis)
{
    const auto [min, max] =
        std::minmax({glm::dot(triangle.a, axis), glm::dot(triangle.b, axis), glm::dot(triangle.c, axis)});
    return {min, max};
}

/// The directions of a shape's faces and edges, of any length. Those it lacks are zero.
struct Features {
    std::array<Vec3d, 3> faces{};
    std::array<Vec3d, 3> edges{};
};

/// A capsule has no faces, but when two cores lie along one line any direction across it is the way out.
Features FeaturesOf(const Capsule& capsule)
{
    const Vec3d span = capsule.core.b - capsule.core.a;
    return {{Vec3d(0, 1, 0), glm::cross(span, Vec3d(0, 0, 1)), glm::cross(span, Vec3d(1, 0, 0))}, {span}};
}

Features FeaturesOf(const Box& box)
{
    return {{box.axes[1], box.axes[0], box.axes[2]}, {box.axes[0], box.axes[1], box.axes[2]}};
}

Features FeaturesOf(const Triangle& triangle)
{
    return {{triangle.normal}, {triangle.b - triangle.a, triangle.c - triangle.b, triangle.a - triangle.c}};
}

/// The separating-axis test: exact for boxes and triangles, and for a capsule whose core meets the other shape.
template <class A, class B>
Separation ShallowestAxis(const A& a, const B& b)
{
    Separation best{{}, std::numeric_limits<double>::infinity()};
    const auto consider = [&](const Vec3d& direction) {
        const double squaredLength = glm::dot(direction, direction);
        if (squaredLength < 1e-18 || best.depth <= 0)
            return;
        const Vec3d axis = direction / std::sqrt(squaredLength);
        const Interval onA = Project(a, axis), onB = Project(b, axis);
        for (const Separation& way : {Separation{axis, onB.max - onA.min}, Separation{-axis, onA.max - onB.min}})
            if (way.depth < best.depth)
                best = way;
    };

    const Features ofA = FeaturesOf(a), ofB = FeaturesOf(b);
    std::ranges::for_each(ofB.faces, consider);
    std::ranges::for_each(ofA.faces, consider);
    for (const Vec3d& edgeA : ofA.edges)
        for (const Vec3d& edgeB : ofB.edges)
            consider(glm::cross(edgeA, edgeB));
    return best;
}

template <class Shape>
constexpr bool k_isCapsule = std::is_same_v<Shape, Capsule>;

template <class A, class B>
Separation SeparateShapes(const A& a, const B& b)
{
    if constexpr (k_isCapsule<A>) {
        const Nearest nearest = NearestTo(a.core, b);
        if (nearest.normal != Vec3d(0))
            return {nearest.normal, a.radius - nearest.distance};
    } else if constexpr (k_isCapsule<B>) {
        const Separation reversed = SeparateShapes(b, a);
        return {-reversed.direction, reversed.depth};
    }
    return ShallowestAxis(a, b);
}

} // namespace

bool Overlap(const Convex& a, const Convex& b)
{
    return Separate(a, b).depth > 0;
}

Separation Separate(const Convex& a, const Convex& b)
{
    return std::visit([](const auto& first, const auto& second) { return SeparateShapes(first, second); }, a, b);
}

Separation SeparateFromFront(const Convex& shape, const Triangle& triangle)
{
    const Interval shadow = std::visit([&](const auto& each) { return Project(each, triangle.normal); }, shape);
    const double plane = glm::dot(triangle.a, triangle.normal);
    if (shadow.min >= plane || (shadow.min + shadow.max) * 0.5 < plane)
        return {};

    // A rounded side rolls off an edge. Anything sunk further goes out through the face: the shortest way out of
    // one triangle would often lead sideways into the next.
    const Separation shortest = Separate(shape, triangle);
    const auto* capsule = std::get_if<Capsule>(&shape);
    if (shortest.depth <= 0 || (capsule && shortest.depth < capsule->radius))
        return shortest;
    return {triangle.normal, plane - shadow.min};
}

} // namespace engine::geometry
