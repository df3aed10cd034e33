/*
 * Stores a local pose and works out the world pose lazily. A changed local pose goes through
 * MarkStale, which flags the branch below and tells the watchers; the next read of a world value
 * calls Refresh, which first brings the transforms above up to date. World setters convert their
 * value into the parent's frame and then use the local setters. That frame comes from poseParent,
 * not m_parent, so a transform with its own space poses like a root while keeping its place in the
 * hierarchy.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"

#include <stdexcept>

namespace engine {
namespace {

/// A value that is not finite would spread to everything near it, so it is stopped where it first appears.
template <class Vector>
void RequireFinite(const Vector& value, const char* what)
{
    // Squaring and summing catches a bad component on any axis, and also one so large that its
    // square overflows. The setters call this before storing, so the old pose stays when it
    // throws.
    if (!std::isfinite(glm::dot(value, value)))
        throw std::runtime_error(std::string("gave a transform a ") + what + " that is not finite");
}

/// `dividend / divisor` for each axis, or `fallback` where that has no answer.
Vec3 DivideOr(Vec3 dividend, Vec3 divisor, Vec3 fallback)
{
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(divisor[axis]) > 1e-12f)
            fallback[axis] = dividend[axis] / divisor[axis];
    return fallback;
}

} // namespace

Transform::~Transform()
{
    if (m_parent)
        std::erase(m_parent->m_children, this);
    for (Transform* child : m_children)
        child->m_parent = nullptr;
}

void Transform::localPosition(Vec3 value)
{
    if (value == m_localPosition)
        return;
    RequireFinite(value, "position");
    m_localPosition = value;
    MarkStale();
}

void Transform::localRotation(Quat value)
{
    if (value == m_localRotation)
        return;
    RequireFinite(value, "rotation");
    // Refresh's conversion to a matrix counts on unit length.
    m_localRotation = glm::normalize(value);
    MarkStale();
}

void Transform::localScale(Vec3 value)
{
    if (value == m_localScale)
        return;
    RequireFinite(value, "scale");
    m_localScale = value;
    MarkStale();
}

void Transform::position(Vec3 value)
{
    // Going through the parent's frame rounds, so writing back what was read must not count as a move.
    if (!poseParent())
        localPosition(value);
    else if (value != position())
        localPosition(poseParent()->InverseTransformPoint(value));
}

void Transform::rotation(Quat value)
{
    if (!poseParent())
        localRotation(value);
    else if (value != rotation())
        localRotation(Inverse(poseParent()->rotation()) * value);
}

Vec3 Transform::lossyScale() const
{
    if (!poseParent())
        return m_localScale;
    const WorldPose& pose = world();
    // Under a parent scaled by 2, a local scale of 3 without rotation gives the column (6, 0, 0),
    // and its dot product with the axis (1, 0, 0) is 6.
    return {Dot(pose.axes[0], pose.linear[0]), Dot(pose.axes[1], pose.linear[1]), Dot(pose.axes[2], pose.linear[2])};
}

Mat4 Transform::localToWorld() const
{
    Mat4 matrix(world().linear);
    matrix[3] = Vec4(world().position, 1);
    return matrix;
}

void Transform::SetPositionAndRotation(Vec3 newPosition, Quat newRotation)
{
    position(newPosition);
    rotation(newRotation);
}

void Transform::Translate(Vec3 offset, Space space)
{
    position(position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vec3 eulerDegrees, Space space)
{
    // A factor on the right turns about the object's own axes, one on the left about the world's.
    if (space == Space::Self)
        localRotation(m_localRotation * FromEuler(eulerDegrees));
    else
        rotation(FromEuler(eulerDegrees) * rotation());
}

void Transform::LookAt(Vec3 point, Vec3 upHint)
{
    if (const Vec3 direction = point - position(); !IsNearlyZero(direction))
        rotation(LookRotation(direction, upHint));
}

Quat Transform::AlignUp(Vec3 direction)
{
    const Quat turn = ShortestArc(up(), direction);
    rotation(turn * rotation());
    return turn;
}

Vec3 Transform::InverseTransformPoint(Vec3 point) const
{
    const Vec3 inParent = poseParent() ? poseParent()->InverseTransformPoint(point) : point;
    // Undone level by level, because a matrix with an axis scaled to 0 has no inverse. For a root
    // at (1, 0, 0) with scale 2 and no rotation, (5, 0, 0) becomes (4, 0, 0) / 2 = (2, 0, 0).
    return DivideOr(Inverse(m_localRotation) * (inParent - m_localPosition), m_localScale, k_zero);
}

void Transform::SetParent(Ref<Transform> parent, Keep keep)
{
    if (parent == m_parent)
        return;
    if (parent && parent->IsWithin(*this))
        throw std::runtime_error("tried to put an object below itself");

    // A copy, since world() returns a reference to the cache, which changes below. Reading it also
    // clears m_stale; otherwise MarkStale could return early and leave the watchers untold.
    const WorldPose pose = world();
    const Vec3 scale = lossyScale();

    if (m_parent)
        std::erase(m_parent->m_children, this);
    m_parent = parent;
    if (m_parent)
        m_parent->m_children.push_back(this);
    MarkStale();

    if (keep == Keep::WorldPose) {
        SetPositionAndRotation(pose.position, pose.rotation);
        // Comes after the rotation, on which lossyScale depends. Going from world scale 1 to a
        // parent scaled by 2, lossyScale now reads 2, so the local scale becomes 1 * 1/2 = 0.5. An
        // axis that the new parent flattens to 0 keeps its local scale.
        localScale(m_localScale * DivideOr(scale, lossyScale(), k_one));
    }
    AnnounceNewParent();
    // Last, because it may run hooks, which then find the new parent and pose in place.
    object().RefreshActivity();
}

bool Transform::IsWithin(const Transform& ancestor) const
{
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

void Transform::ownSpace(bool value)
{
    if (value == m_ownSpace)
        return;
    m_ownSpace = value;
    m_stale = false; // So that the notice below goes out, whichever way it turns.
    MarkStale();
}

void Transform::Refresh() const
{
    const Mat3 axes = glm::mat3_cast(m_localRotation);
    const Mat3 linear(axes[0] * m_localScale.x, axes[1] * m_localScale.y, axes[2] * m_localScale.z);
    if (const Transform* parent = poseParent()) {
        const WorldPose& above = parent->world();
        const Quat rotation = above.rotation * m_localRotation;
        m_world = {above.position + above.linear * m_localPosition, rotation, glm::mat3_cast(rotation),
                   above.linear * linear};
    } else {
        m_world = {m_localPosition, m_localRotation, axes, linear};
    }
    m_stale = false;
}

void Transform::MarkStale()
{
    // Whatever depends on a stale transform is stale too and its watchers have been told, so many
    // moves between two reads cost one walk down the branch.
    if (m_stale)
        return;
    m_stale = true;
    for (Transform* child : m_children)
        if (!child->m_ownSpace)
            child->MarkStale();
    for (TransformWatcher* watcher : m_watchers)
        watcher->OnPoseChanged();
}

void Transform::AnnounceNewParent()
{
    for (TransformWatcher* watcher : m_watchers)
        watcher->OnParentChanged();
    for (Transform* child : m_children)
        child->AnnounceNewParent();
}

} // namespace engine
