/*
 * Builds one Bullet shape from a body's solid colliders and later tells whether it still fits
 * them. Each collider is placed relative to the body, its placement is kept with its id and
 * edition, and the shapes are shifted to put the centre of mass at the origin. Matches goes
 * through the colliders in step with the kept parts, so the same colliders in another order count
 * as a change.
 */
#include "engine/physics/dynamics/body_shape.h"

#include "engine/physics/collider.h"

namespace engine {
namespace {

using geometry::Vec3d;

/// Put together from local poses, which stay exactly the same however far the body has flown.
Placement PlacementWithin(const Transform& body, const Transform& part)
{
    Vec3 offset = k_zero;
    Quat rotation = k_noRotation;
    // Climbs from the part to the body, so `body` must be at or above `part`. The body's own scale
    // is applied after the loop, and its position and rotation are left out.
    for (const Transform* step = &part; step != &body; step = step->parent()) {
        offset = step->localPosition() + step->localRotation() * (step->localScale() * offset);
        rotation = step->localRotation() * rotation;
    }
    return {offset * body.lossyScale(), rotation, part.lossyScale()};
}

bool Alike(const Placement& a, const Placement& b)
{
    // Small enough differences count as rounding and cause no rebuild. Two axes suffice, as they
    // settle the third.
    const auto near = [](const Vec3d& u, const Vec3d& v) { return glm::distance(u, v) < 1e-3; };
    return near(a.position, b.position) && near(a.scale, b.scale) && near(a.axes[0], b.axes[0]) &&
           near(a.axes[1], b.axes[1]);
}

/// Each collider weighs as much as its bounding box would.
Vec3d CenterOfMass(std::span<const geometry::Solid> solids)
{
    Vec3d moment(0);
    double total = 0;
    for (const geometry::Solid& solid : solids) {
        // The margin gives even a flat shape some weight, so the total is not zero. Weights of 1
        // at x = 0 and 2 at x = 3 put the centre at x = 2.
        const geometry::Aabb bounds = geometry::BoundsOfSolid(solid).Grown(1e-3);
        const double weight = bounds.extents().x * bounds.extents().y * bounds.extents().z;
        moment += bounds.center() * weight;
        total += weight;
    }
    return moment / total;
}

} // namespace

BodyShape::BodyShape(const Transform& body, std::span<Proxy* const> colliders)
{
    std::vector<geometry::Solid> solids;
    for (const Proxy* proxy : colliders) {
        if (proxy->trigger)
            continue;
        const Collider& collider = *proxy->collider;
        m_parts.push_back({proxy->id, collider.edition(), PlacementWithin(body, collider.transform())});
        solids.push_back(collider.ShapeAt(m_parts.back().placement));
    }
    if (solids.empty()) {
        m_shapes.push_back(std::make_unique<btSphereShape>(0.5));
        return;
    }

    m_centerOfMass = CenterOfMass(solids);
    const btTransform centered(btQuaternion::getIdentity(), ToBullet(m_centerOfMass));
    // The compound only points to its children, which m_shapes owns. It is added after them
    // because shape() hands out the last.
    auto compound = std::make_unique<btCompoundShape>();
    for (const geometry::Solid& solid : solids) {
        const auto* convex = std::get_if<geometry::Convex>(&solid);
        // A hull's points are already taken relative to the centre of mass, so it needs no child
        // transform; a convex shape is made in its own frame and is moved by one.
        m_shapes.push_back(convex ? MakeShape(*convex) : MakeHull(std::get<geometry::PlacedMesh>(solid), centered));
        compound->addChildShape(convex ? centered.inverseTimes(FormOf(*convex).pose) : btTransform::getIdentity(),
                                m_shapes.back().get());
    }

    // A lone shape that is not turned needs no wrapping, and has its true inertia rather than that of its box.
    if (solids.size() > 1 || compound->getChildTransform(0).getRotation().getAngle() > 1e-6)
        m_shapes.push_back(std::move(compound));
}

bool BodyShape::Matches(const Transform& body, std::span<Proxy* const> colliders) const
{
    auto part = m_parts.begin();
    for (const Proxy* proxy : colliders) {
        if (proxy->trigger)
            continue;
        // The edition catches a changed setting, the placement a move, turn or rescaling within
        // the body.
        if (part == m_parts.end() || part->id != proxy->id || part->edition != proxy->collider->edition() ||
            !Alike(part->placement, PlacementWithin(body, proxy->collider->transform())))
            return false;
        ++part;
    }
    // Parts left over mean that a collider has gone or become a trigger.
    return part == m_parts.end();
}

} // namespace engine
