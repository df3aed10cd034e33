/*
 * Tells where a point lies against a collider, by its height along the collider's up or by its
 * distance from a sphere or capsule, and finds nearest points on simple shapes. Sizes that must
 * not change as the collider turns come from a shared cache through GetLocalBounds, while the
 * centre is read afresh from the world bounds.
 */
#include "gameplay/core/bounds_helper.h"

#include <unordered_map>

namespace VORDANE::Trellwick {
namespace {

class LocalBoundsCache {
public:
    Bounds Of(const Collider& collider)
    {
        if (const auto found = m_localBounds.find(collider.serial()); found != m_localBounds.end())
            return found->second.bounds;
        if (m_localBounds.size() >= m_sweepAt) {
            std::erase_if(m_localBounds, [](const auto& entry) { return !entry.second.collider; });
            // The threshold grows with the survivors, so sweeps stay rare: if 40 of the first 64
            // remain, the next comes at 2 * 40 + 64 = 144 entries.
            m_sweepAt = 2 * m_localBounds.size() + k_firstSweep;
        }
        return (m_localBounds[collider.serial()] = {collider, collider.unrotatedBounds()}).bounds;
    }

private:
    struct Entry {
        // Reads as empty once the collider is destroyed, which is how the sweep finds dead
        // entries.
        Ref<const Collider> collider;
        Bounds bounds;
    };

    static constexpr std::size_t k_firstSweep = 64;

    std::unordered_map<std::uint64_t, Entry> m_localBounds;
    std::size_t m_sweepAt = k_firstSweep; ///< The size at which destroyed colliders are next swept out.
};

// The values are signs: HeightOver multiplies the half height by them.
enum Face { Bottom = -1, Top = 1 };

/// Positive when the point is higher than the face, in the collider's own space.
float HeightOver(Face face, const Collider& collider, Vec3 point)
{
    const Transform& transform = collider.transform();
    const float extent = BoundsHelper::GetLocalBounds(collider).extents.y;
    // For an upright, unscaled collider centred at height 5 with a half height of 1, the top is at
    // 6 and the bottom at 4, so a point at 6.5 gives 0.5 and 2.5.
    const Vec3 onFace = collider.bounds().center + transform.up() * (extent * static_cast<float>(face));
    return transform.InverseTransformPoint(point).y - transform.InverseTransformPoint(onFace).y;
}

} // namespace

Bounds BoundsHelper::GetLocalBounds(const Collider& collider)
{
    return Service<LocalBoundsCache>().Of(collider);
}

bool BoundsHelper::IsBellowPoint(const Collider& collider, Vec3 point)
{
    return HeightOver(Top, collider, point) >= 0;
}

bool BoundsHelper::IsAbovePoint(const Collider& collider, Vec3 point)
{
    return HeightOver(Bottom, collider, point) <= 0;
}

bool BoundsHelper::IsPointBellowTop(const Collider& collider, Vec3 point)
{
    return HeightOver(Top, collider, point) <= 0;
}

bool BoundsHelper::IsPointInExtentsRadius(const Collider& collider, Vec3 point)
{
    const Bounds bounds = collider.bounds();
    return Distance(bounds.center, point) <= bounds.extents.x;
}

bool BoundsHelper::IsPointInsideCapsule(const Collider& collider, Vec3 point)
{
    return Distance(point, GetClosestPointFromCapsule(collider, point)) <= GetLocalBounds(collider).extents.x;
}

Vec3 BoundsHelper::GetClosestPointFromCapsule(const Collider& collider, Vec3 point)
{
    const Vec3 extents = GetLocalBounds(collider).extents;
    const Vec3 center = collider.bounds().center;
    // The axis stops one radius short of each end: a half height of 1 and a radius of 0.5 leave
    // 0.5 either way.
    const Vec3 toTop = collider.transform().up() * (extents.y - extents.x);
    return NearestPointOnFiniteLine(center + toTop, center - toTop, point);
}

Vec3 BoundsHelper::NearestPointOnFiniteLine(Vec3 start, Vec3 end, Vec3 point)
{
    const Vec3 direction = Normalized(end - start);
    return start + direction * Clamp(Dot(point - start, direction), 0.0f, Distance(start, end));
}

Vec3 BoundsHelper::NearestPointOnBox(Vec3 center, Vec3 size, Quat rotation, Vec3 point)
{
    const Vec3 local = Inverse(rotation) * (point - center);
    const Vec3 clamped = glm::max(glm::min(local, size * 0.5f), size * -0.5f);
    // Turning there and back rounds, which would give a point inside a direction of its own.
    return clamped == local ? point : center + rotation * clamped;
}

Vec3 BoundsHelper::NearestPointOnDisc(Vec3 center, Vec3 normal, float radius, Vec3 point)
{
    // Drops the part along the normal, which must have unit length for this to land in the disc's
    // plane.
    const Vec3 inPlane = point - normal * Dot(normal, point - center);
    return center + ClampLength(inPlane - center, std::max(radius, 0.0f));
}

} // namespace VORDANE::Trellwick
