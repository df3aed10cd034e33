#pragma once

#include "engine/math/vector.h"

namespace engine {

/// Carries points from a widget's own space into its parent's, or all the way onto the screen.
struct FlatPose {
    Vec2 origin;
    Vec2 right{1, 0};
    Vec2 up{0, 1};

    Vec2 Apply(Vec2 point) const { return origin + right * point.x + up * point.y; }

    /// The reverse of Apply; zero when the pose is squashed flat.
    Vec2 Undo(Vec2 point) const
    {
        const Vec2 away = point - origin;
        return area() != 0 ? Vec2(away.x * up.y - away.y * up.x, away.y * right.x - away.x * right.y) / area() : Vec2();
    }

    /// Of a unit square; negative when mirrored.
    float area() const { return right.x * up.y - right.y * up.x; }
    float scale() const { return std::sqrt(std::abs(area())); }

    FlatPose Shifted(Vec2 offset) const { return {Apply(offset), right, up}; }

    friend FlatPose operator*(const FlatPose& outer, const FlatPose& inner)
    {
        const FlatPose turn{{}, outer.right, outer.up};
        return {outer.Apply(inner.origin), turn.Apply(inner.right), turn.Apply(inner.up)};
    }
};

/// An upright rectangle, perhaps with round corners. By default it holds everything.
struct Region {
    Vec2 min{-1e5f};
    Vec2 max{1e5f};
    float radius = 0;

    Vec2 center() const { return (min + max) / 2.0f; }
    Vec2 Nearest(Vec2 point) const { return glm::min(glm::max(point, min), max); }
    bool Overlaps(const Region& other) const
    {
        return glm::all(glm::lessThan(glm::max(min, other.min), glm::min(max, other.max)));
    }

    bool Contains(Vec2 point) const
    {
        const Vec2 half = (max - min) / 2.0f;
        const float corner = Clamp(radius, 0.0f, std::min(half.x, half.y));
        const Vec2 beyond = glm::max(glm::abs(point - center()) - half + corner, 0.0f);
        return corner >= 0 && Length(beyond) <= corner;
    }

    /// The part of this region that lies in `outer`. Only this region's corners stay round.
    Region Within(const Region& outer) const { return {glm::max(min, outer.min), glm::min(max, outer.max), radius}; }
};

/// Where a widget's rectangle lies: `size` interface units around the origin of `pose`.
struct WidgetPlacement {
    FlatPose pose;
    Vec2 size;

    Vec2 center() const { return pose.origin; }

    bool Contains(Vec2 point) const
    {
        return pose.area() != 0 && glm::all(glm::lessThanEqual(glm::abs(pose.Undo(point)), size / 2.0f));
    }

    Region bounds() const
    {
        const Vec2 reach = (glm::abs(pose.right) * size.x + glm::abs(pose.up) * size.y) / 2.0f;
        return {center() - reach, center() + reach};
    }
};

} // namespace engine
