#pragma once

#include "engine/physics/geometry/aabb.h"

#include <algorithm>
#include <cmath>

namespace engine::geometry {

/// The space that a query can touch: a box, and everything it passes through if it moves.
class Reach {
public:
    Reach(const Aabb& start, const Vec3d& motion = {})
        : m_start(start), m_motion(motion), m_bounds(start.Joined(start.Moved(motion)))
    {
    }

    const Aabb& bounds() const { return m_bounds; }

    /// Whether something that overlaps `bounds()` is really on the way: a long diagonal leaves most of them empty.
    bool Passes(const Aabb& target) const
    {
        if (glm::dot(m_motion, m_motion) < k_shortMotion * k_shortMotion)
            return true;

        double enter = 0, leave = 1;
        for (int axis = 0; axis < 3; ++axis) {
            if (m_motion[axis] == 0)
                continue;
            const double first = (target.min[axis] - m_start.max[axis]) / m_motion[axis];
            const double second = (target.max[axis] - m_start.min[axis]) / m_motion[axis];
            enter = std::max(enter, std::min(first, second));
            leave = std::min(leave, std::max(first, second));
        }
        return enter <= leave + 1e-9;
    }

    Reach Transformed(const Mat3d& basis, const Vec3d& origin) const
    {
        return {m_start.Transformed(basis, origin), basis * m_motion};
    }

private:
    /// Below this the bounds are nearly as tight as the path, and much cheaper to test.
    static constexpr double k_shortMotion = 4;

    Aabb m_start;
    Vec3d m_motion;
    Aabb m_bounds;
};

} // namespace engine::geometry
