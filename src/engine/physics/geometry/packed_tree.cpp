#include "engine/physics/geometry/packed_tree.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

namespace engine::geometry {

struct PackedTree::Entry {
    Aabb bounds;
    int32_t item;
};

namespace {

/// Covers the rounding of bounds to floats, and of queries carried into a mesh's own space.
Aabb Padded(const Aabb& bounds)
{
    const Vec3d padding = glm::max(glm::abs(bounds.min), glm::abs(bounds.max)) * 2e-7 + 1e-7;
    return {bounds.min - padding, bounds.max + padding};
}

/// Halves the entries across the axis along which their centres are spread widest.
template <class Entry>
std::pair<std::span<Entry>, std::span<Entry>> Split(std::span<Entry> entries)
{
    Aabb centers;
    for (const Entry& entry : entries)
        centers = centers.Joined({entry.bounds.center(), entry.bounds.center()});
    const Vec3d spread = centers.extents();
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;

    const size_t half = entries.size() / 2;
    std::ranges::nth_element(entries, entries.begin() + static_cast<ptrdiff_t>(half), {},
                             [axis](const Entry& entry) { return entry.bounds.min[axis] + entry.bounds.max[axis]; });
    return {entries.first(half), entries.subspan(half)};
}

/// Moves the entry that spans at least half of the whole group, if there is one, to the front. Left among small
/// things, a floor would stretch every node above it over the entire level.
template <class Entry>
bool BringGiantToFront(std::span<Entry> entries)
{
    const auto area = [](const Aabb& bounds) {
        const Vec3d extents = bounds.extents();
        return extents.x * extents.y + extents.y * extents.z + extents.z * extents.x;
    };
    Aabb all;
    for (const Entry& entry : entries)
        all = all.Joined(entry.bounds);
    Entry& largest = *std::ranges::max_element(entries, {}, [&](const Entry& entry) { return area(entry.bounds); });
    if (area(largest.bounds) < 0.5 * area(all))
        return false;
    std::swap(largest, entries.front());
    return true;
}

} // namespace

PackedTree::PackedTree(std::span<const Aabb> items)
{
    std::vector<Entry> entries;
    entries.reserve(items.size());
    for (const Aabb& bounds : items)
        entries.push_back({Padded(bounds), static_cast<int32_t>(entries.size())});
    if (!entries.empty())
        AddNode(entries);
}

int32_t PackedTree::AddNode(std::span<Entry> entries)
{
    std::array<std::span<Entry>, k_width> groups;
    if (entries.size() <= k_width) {
        for (size_t i = 0; i < entries.size(); ++i)
            groups[i] = entries.subspan(i, 1);
    } else if (BringGiantToFront(entries)) {
        const auto [low, high] = Split(entries.subspan(1));
        groups = {entries.first(1), low, high};
    } else {
        const auto [low, high] = Split(entries);
        std::tie(groups[0], groups[1]) = Split(low);
        std::tie(groups[2], groups[3]) = Split(high);
    }

    const size_t index = m_nodes.size();
    m_nodes.emplace_back();
    Node node{};
    for (size_t lane = 0; lane < k_width; ++lane) {
        const std::span<Entry> group = groups[lane];
        Aabb bounds;
        for (const Entry& entry : group)
            bounds = bounds.Joined(entry.bounds);
        for (size_t axis = 0; axis < 3; ++axis) {
            // An unused lane holds NaN, which fails every comparison, even with an endless query.
            constexpr float unused = std::numeric_limits<float>::quiet_NaN();
            node.min[axis][lane] = group.empty() ? unused : static_cast<float>(bounds.min[static_cast<int>(axis)]);
            node.max[axis][lane] = group.empty() ? unused : static_cast<float>(bounds.max[static_cast<int>(axis)]);
        }
        if (!group.empty())
            node.children[lane] = group.size() == 1 ? ~group.front().item : AddNode(group);
    }
    m_nodes[index] = node;
    return static_cast<int32_t>(index);
}

} // namespace engine::geometry
