/*
 * Lays out a floor and a grid of boxes once, in the constructor, and derives the scenery from that
 * one list: static objects for the engine, a triangle list, and the collision objects of a Bullet
 * world. Since all of these come from the same boxes, costs measured on them can be compared.
 * Walkers' starts and headings are computed without randomness, so each run repeats them.
 */
#include "crowd_course.h"

#include "engine/math/rotation.h"
#include "engine/math/shapes.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"

using namespace engine;

namespace bench {
namespace {

constexpr float k_spacing = 6;
constexpr float k_floorMargin = 50;
constexpr float k_leastFloorWidth = 400;

} // namespace

// At least 2 to a side, even for no boxes, so that StartOf has a gap to put walkers in and does
// not divide by 0.
CrowdCourse::CrowdCourse(int boxCount) : m_side(std::max(static_cast<int>(std::ceil(std::sqrt(boxCount))), 2))
{
    const float width = std::max(m_side * k_spacing + 2 * k_floorMargin, k_leastFloorWidth);
    m_boxes.push_back({{0, -0.5f, 0}, {width, 1, width}});
    for (int i = 0; i < boxCount; ++i) {
        const float height = i % 3 == 0 ? 0.2f : 2;
        m_boxes.push_back(
            {GridPoint(i % m_side, i / m_side) + k_up * (height / 2), {2, height, 2}, i % 5 == 0 ? 30.0f : 0});
    }
}

Vec3 CrowdCourse::StartOf(int index, int count) const
{
    // Gaps are numbered row by row. With 50 boxes to a side there are 49 * 49 = 2401: walker 500
    // of 1000 gets gap 1200, which is row 24, column 24, and the added half puts it midway between
    // the boxes.
    const long gapsInRow = m_side - 1, gap = index * gapsInRow * gapsInRow / count;
    return GridPoint(gap % gapsInRow + 0.5f, gap / gapsInRow + 0.5f);
}

Vec3 CrowdCourse::HeadingOf(int index, double time)
{
    constexpr double k_goldenAngle = 2.399963;
    // Turning by half a radian a second at a speed of 6, an unhindered walker goes round a circle
    // of radius 12.
    const double angle = index * k_goldenAngle + 0.5 * time;
    return Vec3(std::sin(angle), 0, std::cos(angle));
}

void CrowdCourse::AddToWorld() const
{
    for (const Box& box : m_boxes) {
        SceneObject& object = SceneObject::Create("Box");
        object.isStatic = true;
        object.transform().SetPositionAndRotation(box.center, AngleAxis(box.yaw, k_up));
        object.AddComponent<BoxCollider>().size(box.size);
    }
}

std::vector<Vec3> CrowdCourse::Triangles() const
{
    const TriangleMesh cube = ShapeTriangles({Shape::Box}, k_one);
    std::vector<Vec3> corners;
    for (const Box& box : m_boxes) {
        const Quat turn = AngleAxis(box.yaw, k_up);
        for (std::size_t i = 0; i + 2 < cube.indices.size(); i += 3) {
            // Drops the underside of every box but the first, which is the floor. The turn is
            // about the vertical, so the unturned normal is enough to tell.
            if (&box != &m_boxes.front() && cube.normals[cube.indices[i]].y < -0.5f)
                continue;
            for (std::size_t k = i; k < i + 3; ++k)
                corners.push_back(box.center + turn * (cube.positions[cube.indices[k]] * box.size));
        }
    }
    return corners;
}

Vec3 CrowdCourse::GridPoint(float column, float row) const
{
    const float middle = (m_side - 1) / 2.0f;
    return Vec3(column - middle, 0, row - middle) * k_spacing;
}

BulletCourse::BulletCourse(const CrowdCourse& course, Form form)
{
    // Bullet at its best: it leaves the scenery's bounds alone, and searches a tree that is balanced.
    m_world.setForceUpdateAllAabbs(false);
    if (form == Form::Mesh) {
        const std::vector<Vec3> corners = course.Triangles();
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
            m_triangles.addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]), ToBullet(corners[i + 2]));
        // The shape builds its tree from the triangles as it is constructed, so they all have to
        // be added first.
        AddStatic(m_mesh.emplace(&m_triangles, true), btTransform::getIdentity());
    } else {
        // btBoxShape takes half the size. The collision objects point to the shapes, which a deque
        // does not move as it grows.
        for (const CrowdCourse::Box& box : course.boxes())
            AddStatic(m_shapes.emplace_back(ToBullet(box.size / 2.0f)),
                      btTransform(btQuaternion({0, 1, 0}, btRadians(box.yaw)), ToBullet(box.center)));
    }
    m_broadPhase.optimize();
}

void BulletCourse::AddStatic(btCollisionShape& shape, const btTransform& transform)
{
    btCollisionObject& object = m_objects.emplace_back();
    object.setCollisionShape(&shape);
    object.setWorldTransform(transform);
    // With forced updates off, Bullet passes over sleeping objects when it refreshes bounds.
    object.setActivationState(ISLAND_SLEEPING);
    m_world.addCollisionObject(&object, btBroadphaseProxy::StaticFilter,
                               btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
}

} // namespace bench
