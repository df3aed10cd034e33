#pragma once

#include "engine/physics/geometry/reach.h"

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace engine::geometry {

/// A bounding-volume tree over things that stay put. It is built in one go and never edited, which lets it keep four
/// children to a node, side by side, and test them all at once.
class PackedTree {
public:
    PackedTree() = default;
    explicit PackedTree(std::span<const Aabb> items);

    /// Calls `visit(index)` for every item that `reach` may touch.
    template <class Visit>
    void Walk(const Reach& reach, Visit&& visit) const;

private:
    static constexpr int k_width = 4;

    /// Each level at least halves the items, so this covers more of them than an index can count.
    static constexpr int k_maxPending = 96;

    using Lanes = float __attribute__((vector_size(k_width * sizeof(float))));

    struct Node {
        std::array<Lanes, 3> min;
        std::array<Lanes, 3> max;
        std::array<int32_t, k_width> children; ///< The index of a node, or the complement of an item's.

        Aabb BoundsOf(int lane) const
        {
            return {{min[0][lane], min[1][lane], min[2][lane]}, {max[0][lane], max[1][lane], max[2][lane]}};
        }
    };

    struct Entry;

    int32_t AddNode(std::span<Entry> entries);

    std::vector<Node> m_nodes;
};

template <class Visit>
void PackedTree::Walk(const Reach& reach, Visit&& visit) const
{
    if (m_nodes.empty())
        return;

    const glm::vec3 min(reach.bounds().min), max(reach.bounds().max);
    int32_t pending[k_maxPending];
    int count = 0;
    pending[count++] = 0;
    while (count > 0) {
        const Node& node = m_nodes[static_cast<size_t>(pending[--count])];
        const auto overlaps = (node.min[0] <= max.x) & (node.max[0] >= min.x) & (node.min[1] <= max.y) &
                              (node.max[1] >= min.y) & (node.min[2] <= max.z) & (node.max[2] >= min.z);
        auto lanes =
            static_cast<unsigned>((overlaps[0] & 1) | (overlaps[1] & 2) | (overlaps[2] & 4) | (overlaps[3] & 8));
        for (; lanes != 0; lanes &= lanes - 1) {
            const int lane = std::countr_zero(lanes);
            if (!reach.Passes(node.BoundsOf(lane)))
                continue;
            const int32_t child = node.children[static_cast<size_t>(lane)];
            if (child >= 0)
                pending[count++] = child;
            else
                visit(static_cast<size_t>(~child));
        }
    }
}

} // namespace engine::geometry
