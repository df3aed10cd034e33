#include "engine/physics/dynamics/tunnelling.h"

#include "engine/physics/geometry/sweep.h"

namespace engine {
namespace {

using namespace geometry;

/// How far a collider may sink in before it is stopped. Bodies rest and slide less deep than this.
constexpr double k_sinkDepth = 0.02;

/// A step shorter than this share of the collider's radius leaves it shallow enough for the solver alone.
constexpr double k_safeShare = 0.25;

/// The longest capsule that fits the box.
Capsule CoreOf(const Box& box)
{
    const Vec3d& extents = box.extents;
    const double radius = std::min({extents.x, extents.y, extents.z});
    const int longest = extents.x >= extents.y && extents.x >= extents.z ? 0 : extents.y >= extents.z ? 1 : 2;
    const Vec3d toEnd = box.axes[longest] * (extents[longest] - radius);
    return {{box.center - toEnd, box.center + toEnd}, radius};
}

/// A capsule that lies inside the collider. For a mesh that is a guess: a small sphere in its middle.
Capsule CoreOf(const Proxy& proxy)
{
    if (const auto* convex = std::get_if<Convex>(&proxy.solid))
        return std::holds_alternative<Box>(*convex) ? CoreOf(std::get<Box>(*convex)) : std::get<Capsule>(*convex);
    return Capsule::Sphere(proxy.bounds.center(), CoreOf(Box{.extents = proxy.bounds.extents()}).radius * 0.3);
}

} // namespace

double FreeShareOfTravel(const Proxy& mover, const Vec3d& travel, const ProxyIndex& solids,
                         const std::function<bool(const Proxy&)>& blocks)
{
    Capsule core = CoreOf(mover);
    const double length = glm::length(travel);
    if (length <= core.radius * k_safeShare)
        return 1;
    core = {core.core.Moved(-travel), core.radius - std::min(k_sinkDepth, core.radius * k_safeShare)};

    // A core that has turned into a wall is blind to it, so its very middle is swept as well.
    const Capsule middle = Capsule::Sphere(core.core.center(), core.radius * k_safeShare);
    double free = length;
    const Reach reach(core.bounds(), travel);
    solids.Walk(reach, [&](const Proxy& other) {
        if (!blocks(other))
            return;
        ForEachPiece(other.solid, reach, [&](const Convex& piece, size_t) {
            for (const Capsule& capsule : {core, middle})
                if (const std::optional<Impact> impact = FirstImpact({capsule, travel / length, free}, piece))
                    free = impact->distance;
        });
    });
    return free / length;
}

} // namespace engine
