#pragma once

#include "engine/math/vector.h"

#include <array>

namespace host {

/// The six planes round what a projection shows.
class Frustum {
public:
    explicit Frustum(const engine::Mat4& worldToClip)
    {
        const engine::Mat4 rows = glm::transpose(worldToClip);
        m_planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                    rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    }

    /// Whether any of the unit cube about the origin, once placed by `box`, may be in view.
    bool Sees(const engine::Mat4& box) const
    {
        for (const engine::Vec4& plane : m_planes) {
            const engine::Vec4 along = plane * box;
            if (along.w + 0.5f * (std::abs(along.x) + std::abs(along.y) + std::abs(along.z)) < 0)
                return false;
        }
        return true;
    }

private:
    std::array<engine::Vec4, 6> m_planes;
};

} // namespace host
