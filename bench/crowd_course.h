#pragma once

#include "engine/math/vector.h"

#include <btBulletDynamicsCommon.h>

#include <deque>
#include <optional>
#include <vector>

namespace bench {

/// The yardstick for movement: a wide floor with its top at 0, and a centred square grid of boxes on it. Every third is
/// a step and the rest are walls; every fifth is turned.
class CrowdCourse {
public:
    struct Box {
        engine::Vec3 center;
        engine::Vec3 size;
        float yaw = 0; ///< Degrees.
    };

    /// The floor grows when the grid needs it to.
    explicit CrowdCourse(int boxCount = 2500);

    /// The floor comes first.
    const std::vector<Box>& boxes() const { return m_boxes; }

    /// Where on the floor walker `index` of `count` starts: they are spread evenly over the gaps between the boxes.
    engine::Vec3 StartOf(int index, int count) const;

    /// The unit direction in which a walker heads at a time in seconds.
    static engine::Vec3 HeadingOf(int index, double time);

    /// Creates the scenery as static objects of the current world.
    void AddToWorld() const;

    /// The scenery's outer surface as one list of triangles, each three corners with its front where
    /// cross(b - a, c - a) points. Faces that lie on the floor are left out, as a modeller would.
    std::vector<engine::Vec3> Triangles() const;

private:
    engine::Vec3 GridPoint(float column, float row) const;

    int m_side;
    std::vector<Box> m_boxes;
};

/// The same scenery in a world of Bullet's own.
class BulletCourse {
public:
    enum class Form { Boxes, Mesh };

    explicit BulletCourse(const CrowdCourse& course, Form form = Form::Boxes);

    /// Whatever is added to it must be removed before it is destroyed.
    btDiscreteDynamicsWorld& world() { return m_world; }

private:
    void AddStatic(btCollisionShape& shape, const btTransform& transform);

    std::deque<btBoxShape> m_shapes;
    btTriangleMesh m_triangles;
    std::optional<btBvhTriangleMeshShape> m_mesh;
    std::deque<btCollisionObject> m_objects;

    btDefaultCollisionConfiguration m_configuration;
    btCollisionDispatcher m_dispatcher{&m_configuration};
    btDbvtBroadphase m_broadPhase;
    btSequentialImpulseConstraintSolver m_solver;
    btDiscreteDynamicsWorld m_world{&m_dispatcher, &m_broadPhase, &m_solver, &m_configuration};
};

inline btVector3 ToBullet(engine::Vec3 v)
{
    return {v.x, v.y, v.z};
}

} // namespace bench
