/*
 * Joins neighbouring points with cubic arcs and lets callers address the whole by share of length
 * instead of by each cubic's own parameter. The constructor does the preparation: it drops
 * repeated points, picks a heading at each knot, builds the arcs and tabulates the distance
 * covered at 32 even steps of every arc. Position and direction queries then go through Locate,
 * which searches that table to turn t into an arc and a u. No query changes the tables, so queries
 * may come in any order.
 */
#include "engine/spline/spline.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr size_t k_stepsPerArc = 32;

/// Chords shorter than this are as good as the curve, and searching on gains nothing.
constexpr double k_finestChord = 1e-4;

struct Knot {
    glm::dvec3 position;
    Vec3 up;
};

/// A point repeated in place, such as the first given again to close a loop, would put a kink in the curve.
std::vector<Knot> DistinctKnots(std::span<const Vec3> points, bool closed, std::span<const Vec3> ups)
{
    std::vector<Knot> knots;
    // Ups go by the index of the given point, not of the kept knot, so a dropped point shifts no
    // banking: A, A, B with ups a, b, c gives A with a and B with c.
    for (size_t i = 0; i < points.size(); ++i)
        if (i == 0 || !IsNearlyZero(points[i] - points[i - 1]))
            knots.push_back({points[i], i < ups.size() ? Normalized(ups[i]) : k_up});
    if (closed && knots.size() > 1 && IsNearlyZero(points.front() - points.back()))
        knots.pop_back();
    if (knots.empty())
        knots.push_back({{}, k_up});
    return knots;
}

/// The heading through a knot: that of the parabola through it and its neighbours, so that unevenly spaced points
/// make no loops. At an open end, where a neighbour is the knot itself, it follows the one chord there is.
glm::dvec3 HeadingThrough(const glm::dvec3& before, const glm::dvec3& at, const glm::dvec3& after)
{
    const double in = glm::distance(before, at), out = glm::distance(at, after);
    // Each chord is scaled by the other's length over its own, so the shorter one counts for more:
    // (1, 0) followed by (0, 2) gives (2, 0) + (0, 1) = (2, 1).
    const glm::dvec3 heading =
        in > 0 && out > 0 ? (at - before) * (out / in) + (after - at) * (in / out) : after - before;
    const double length = glm::length(heading);
    // On a closed curve of two points both neighbours are the same, the terms cancel, and the
    // heading is zero.
    return length > 1e-9 ? heading / length : glm::dvec3(0);
}

} // namespace

Spline::Spline(std::span<const Vec3> points, bool closed, std::span<const Vec3> ups) : m_closed(closed)
{
    const std::vector<Knot> knots = DistinctKnots(points, closed, ups);
    const int count = static_cast<int>(knots.size());
    // One step past an end, a closed curve wraps round, while an open one repeats its end knot and
    // so makes the zero chord that HeadingThrough tests for.
    const auto knot = [&](int i) -> const Knot& {
        return knots[static_cast<size_t>(closed ? (i + count) % count : std::clamp(i, 0, count - 1))];
    };
    const auto heading = [&](int i) {
        return HeadingThrough(knot(i - 1).position, knot(i).position, knot(i + 1).position);
    };

    m_distances.push_back(0);
    // A single open knot still gets one arc, of no length, because Locate needs one to point at.
    for (int i = 0; i < std::max(closed ? count : count - 1, 1); ++i) {
        const Knot &from = knot(i), &to = knot(i + 1);
        const double chord = glm::distance(from.position, to.position);
        const Arc& arc = m_arcs.emplace_back(
            Arc{from.position, heading(i) * chord, to.position, heading(i + 1) * chord, from.up, to.up});
        for (size_t step = 0; step < k_stepsPerArc; ++step) {
            const double u = static_cast<double>(step) / k_stepsPerArc;
            m_distances.push_back(m_distances.back() +
                                  glm::distance(arc.PositionAt(u), arc.PositionAt(u + 1.0 / k_stepsPerArc)));
        }
    }
}

Vec3 Spline::PositionAt(float t) const
{
    return ExactPositionAt(t);
}

Vec3 Spline::TangentAt(float t) const
{
    const auto [arc, u] = Locate(t);
    // The velocity vanishes at a knot without a heading, and the arc's own chord then gives the
    // direction.
    for (const Vec3& direction : {Vec3(arc.VelocityAt(u)), Vec3(arc.end - arc.start)})
        if (!IsNearlyZero(direction))
            return Normalized(direction);
    return k_forward;
}

Vec3 Spline::UpAt(float t) const
{
    const auto [arc, u] = Locate(t);
    const Vec3 tangent = TangentAt(t);
    const Vec3 up = Normalized(ProjectOnPlane(Lerp(arc.startUp, arc.endUp, static_cast<float>(u)), tangent));
    return IsNearlyZero(up) ? AnyPerpendicular(tangent) : up;
}

Spline::Point Spline::NearestPoint(Vec3 point, int resolution, int iterations) const
{
    const glm::dvec3 target(point);
    // A pass leaves a window two chords wide, so 4 chords halve it and 10 cut it to a fifth; with
    // 2 it would never shrink.
    const int chords = std::max(resolution, 4);
    double from = 0, to = 1, best = 0;
    for (int iteration = 0; iteration < std::max(iterations, 1); ++iteration) {
        const double step = (to - from) / chords;
        double bestDistance = std::numeric_limits<double>::infinity();
        glm::dvec3 start = ExactPositionAt(from);
        for (int i = 0; i < chords; ++i) {
            const glm::dvec3 end = ExactPositionAt(from + step * (i + 1)), chord = end - start;
            const double squared = glm::dot(chord, chord);
            const double along = squared > 0 ? std::clamp(glm::dot(target - start, chord) / squared, 0.0, 1.0) : 0;
            if (const double distance = glm::distance(start + chord * along, target); distance < bestDistance) {
                bestDistance = distance;
                best = from + step * (i + along);
            }
            start = end;
        }
        if (step * m_distances.back() < k_finestChord)
            break;
        // On a closed curve the window may cross the seam: best 0.02 with step 0.1 gives -0.08 to
        // 0.12, which Locate wraps.
        from = m_closed ? best - step : Confined(best - step);
        to = m_closed ? best + step : Confined(best + step);
    }
    return {ExactPositionAt(best), static_cast<float>(Confined(best))};
}

std::vector<Vec3> Spline::Polyline() const
{
    // The curve is looked at every stride, and gives a point wherever it has bent far enough since the last. However
    // gentle a bend, too long a line would stray from it.
    constexpr float k_stride = 0.2f, k_bendDegrees = 4, k_mostStrides = 100'000;
    constexpr int k_mostStridesPerLine = 10;

    const float strides = std::clamp(std::ceil(length() / k_stride), 1.0f, k_mostStrides);
    std::vector<Vec3> points{PositionAt(0)};
    Vec3 heading = TangentAt(0);
    // A straight open curve of length 10 has 50 strides and gives six points: the start, strides
    // 10, 20, 30 and 40, and the end.
    for (int i = 1, last = 0; i < strides; ++i) {
        if (i - last == k_mostStridesPerLine || Angle(TangentAt(i / strides), heading) > k_bendDegrees) {
            points.push_back(PositionAt(i / strides));
            heading = TangentAt(i / strides);
            last = i;
        }
    }
    if (!m_closed && length() > 0)
        points.push_back(PositionAt(1));
    return points;
}

double Spline::Confined(double t) const
{
    // Neither floor nor clamp would turn a NaN into a usable place.
    if (!std::isfinite(t))
        return 0;
    return m_closed ? t - std::floor(t) : std::clamp(t, 0.0, 1.0);
}

Spline::Place Spline::Locate(double t) const
{
    const double distance = Confined(t) * m_distances.back();
    // The first and last entries stay out of the search, so `after` has an entry before it and can
    // be read even at t = 1. Half way through step 40 is arc 1 at u = 8.5 / 32.
    const auto after = std::upper_bound(m_distances.begin() + 1, m_distances.end() - 1, distance);
    const auto step = static_cast<size_t>(after - m_distances.begin()) - 1;
    const double stride = *after - m_distances[step];
    const double within = stride > 0 ? (distance - m_distances[step]) / stride : 0;
    return {m_arcs[step / k_stepsPerArc], (static_cast<double>(step % k_stepsPerArc) + within) / k_stepsPerArc};
}

glm::dvec3 Spline::ExactPositionAt(double t) const
{
    const auto [arc, u] = Locate(t);
    return arc.PositionAt(u);
}

glm::dvec3 Spline::Arc::PositionAt(double u) const
{
    const double v = 1 - u;
    return start + (end - start) * (u * u * (3 - 2 * u)) + (startVelocity * v - endVelocity * u) * (u * v);
}

glm::dvec3 Spline::Arc::VelocityAt(double u) const
{
    const double v = 1 - u;
    return (end - start) * (6 * u * v) + startVelocity * (v * (1 - 3 * u)) + endVelocity * (u * (3 * u - 2));
}

} // namespace engine
