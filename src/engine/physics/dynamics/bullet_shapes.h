#pragma once

#include "engine/physics/geometry/solid.h"

#include <btBulletCollisionCommon.h>
#include <glm/gtc/quaternion.hpp>

#include <memory>

namespace engine {

inline btVector3 ToBullet(const geometry::Vec3d& v)
{
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const geometry::Vec3d& position, const glm::dquat& rotation)
{
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w).normalized(), ToBullet(position));
}

inline geometry::Vec3d FromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

inline glm::dquat FromBullet(const btQuaternion& q)
{
    return {q.w(), q.x(), q.y(), q.z()};
}

/// A convex shape taken apart the way Bullet wants it: where it is, and what is left when that is taken away.
struct ConvexForm {
    btTransform pose;
    geometry::Vec3d dimensions; ///< The same for as long as the shape only moves and turns.
};

ConvexForm FormOf(const geometry::Convex& convex);

/// The shape in the frame of `FormOf(convex).pose`.
std::unique_ptr<btCollisionShape> MakeShape(const geometry::Convex& convex);

/// The convex hull of a mesh in the given frame. Bullet can only let something tumble that has an inside.
std::unique_ptr<btCollisionShape> MakeHull(const geometry::PlacedMesh& mesh, const btTransform& frame);

} // namespace engine
