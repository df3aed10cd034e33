#include "engine/physics/dynamics/bullet_shapes.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>

namespace engine {
namespace {

using namespace geometry;

/// Bullet wraps triangles and hulls in a skin. Its usual 0.04 would leave things hovering visibly above them.
constexpr double k_skin = 0.004;

/// Nothing thinner has an inertia or a face that the solver can use.
constexpr double k_leastExtent = 0.001;

btTransform PoseOf(const Vec3d& origin, const Vec3d& x, const Vec3d& y, const Vec3d& z)
{
    return btTransform(btMatrix3x3(ToBullet(x), ToBullet(y), ToBullet(z)).transpose(), ToBullet(origin));
}

ConvexForm FormOfShape(const Box& box)
{
    return {PoseOf(box.center, box.axes[0], box.axes[1], box.axes[2]), glm::max(box.extents, k_leastExtent)};
}

ConvexForm FormOfShape(const Capsule& capsule)
{
    const btVector3 span = ToBullet(capsule.core.b - capsule.core.a);
    const btQuaternion rotation =
        span.fuzzyZero() ? btQuaternion::getIdentity() : shortestArcQuat({0, 1, 0}, span.normalized());
    return {btTransform(rotation, ToBullet(capsule.core.center())),
            {std::max(capsule.radius, k_leastExtent), span.length(), 0}};
}

/// The triangle lies in the xy plane of its frame, with one corner at the origin and one on the x axis.
ConvexForm FormOfShape(const Triangle& triangle)
{
    const Vec3d base = triangle.b - triangle.a, apex = triangle.c - triangle.a;
    const Vec3d x = glm::normalize(base), y = glm::cross(triangle.normal, x);
    return {PoseOf(triangle.a, x, y, triangle.normal), {glm::dot(apex, x), glm::dot(apex, y), glm::length(base)}};
}

} // namespace

ConvexForm FormOf(const Convex& convex)
{
    return std::visit([](const auto& shape) { return FormOfShape(shape); }, convex);
}

std::unique_ptr<btCollisionShape> MakeShape(const Convex& convex)
{
    const Vec3d size = FormOf(convex).dimensions;
    if (std::holds_alternative<Box>(convex))
        return std::make_unique<btBoxShape>(ToBullet(size));
    if (std::holds_alternative<Capsule>(convex)) {
        if (size.y < k_leastExtent)
            return std::make_unique<btSphereShape>(size.x);
        return std::make_unique<btCapsuleShape>(size.x, size.y);
    }
    auto triangle =
        std::make_unique<btTriangleShape>(btVector3(0, 0, 0), btVector3(size.z, 0, 0), btVector3(size.x, size.y, 0));
    triangle->setMargin(k_skin);
    return triangle;
}

std::unique_ptr<btCollisionShape> MakeHull(const PlacedMesh& mesh, const btTransform& frame)
{
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(k_skin);
    mesh.ForEachTriangle(mesh.bounds(), [&](const Triangle& triangle, size_t) {
        for (const Vec3d& corner : {triangle.a, triangle.b, triangle.c})
            hull->addPoint(frame.invXform(ToBullet(corner)), false);
    });
    if (hull->getNumPoints() == 0)
        hull->addPoint({0, 0, 0}, false);
    hull->optimizeConvexHull();
    hull->recalcLocalAabb();
    return hull;
}

} // namespace engine
