#pragma once

#include "engine/math/rotation.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {

enum class Space { World, Self };

/// What stays as it is when a transform changes parent.
enum class Keep { WorldPose, LocalPose };

/// For engine parts that keep something derived from a pose. Both calls only take note: neither reads or changes a
/// pose.
class TransformWatcher {
public:
    /// The world pose has changed, here or above. It is not said again until somebody has read the new pose.
    virtual void OnPoseChanged() = 0;
    /// The transform or one above it has a new parent.
    virtual void OnParentChanged() {}

protected:
    ~TransformWatcher() = default;
};

/// An object's pose and its place in the hierarchy. The world pose is worked out when it is asked for.
class Transform final : public Component {
public:
    static void Declare(Declaration<Transform>& type);

    ~Transform() override;

    Vec3 localPosition() const { return m_localPosition; }
    void localPosition(Vec3 value);
    Quat localRotation() const { return m_localRotation; }
    void localRotation(Quat value);
    Vec3 localScale() const { return m_localScale; }
    void localScale(Vec3 value);
    Vec3 localEulerAngles() const { return ToEuler(m_localRotation); }
    void localEulerAngles(Vec3 degrees) { localRotation(FromEuler(degrees)); }

    Vec3 position() const { return world().position; }
    void position(Vec3 value);
    Quat rotation() const { return world().rotation; }
    void rotation(Quat value);
    Vec3 eulerAngles() const { return ToEuler(rotation()); }
    void eulerAngles(Vec3 degrees) { rotation(FromEuler(degrees)); }
    /// The world scale along its own axes, which leaves out any shear.
    Vec3 lossyScale() const;
    Mat4 localToWorld() const;

    Vec3 right() const { return world().axes[0]; }
    Vec3 up() const { return world().axes[1]; }
    Vec3 forward() const { return world().axes[2]; }
    void up(Vec3 direction) { rotation(ShortestArc(k_up, direction)); }
    void forward(Vec3 direction) { rotation(LookRotation(direction)); }

    void SetPositionAndRotation(Vec3 newPosition, Quat newRotation);
    void Translate(Vec3 offset, Space space = Space::Self);
    void Rotate(Vec3 eulerDegrees, Space space = Space::Self);
    void LookAt(Vec3 point, Vec3 upHint = k_up);
    /// Turns it by the shortest arc that takes its up onto `direction`, and returns that turn.
    Quat AlignUp(Vec3 direction);

    Vec3 TransformPoint(Vec3 local) const { return world().position + world().linear * local; }
    /// Along an axis scaled to nothing the result is 0.
    Vec3 InverseTransformPoint(Vec3 point) const;
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 direction) const { return Inverse(rotation()) * direction; }

    Ref<Transform> parent() const { return m_parent; }
    const std::vector<Transform*>& children() const { return m_children; }
    /// An empty `parent` makes it a root. It cannot go below itself.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPose);
    /// True for itself as well.
    bool IsWithin(const Transform& ancestor) const;

    /// A space of its own has its local pose for its world pose, whatever the objects above it do: a screen canvas
    /// is one, so that its widgets lay out and turn on the screen however its parents stand.
    bool ownSpace() const { return m_ownSpace; }
    void ownSpace(bool value);

    /// A watcher must leave before it is destroyed.
    void Watch(TransformWatcher& watcher) { m_watchers.push_back(&watcher); }
    void Unwatch(TransformWatcher& watcher) { std::erase(m_watchers, &watcher); }

private:
    struct WorldPose {
        Vec3 position;
        Quat rotation = k_noRotation;
        Mat3 axes{1};   ///< The rotation alone.
        Mat3 linear{1}; ///< Rotation, scale and shear.
    };

    const WorldPose& world() const
    {
        if (m_stale)
            Refresh();
        return m_world;
    }

    /// What its world pose is measured from.
    const Transform* poseParent() const { return m_ownSpace ? nullptr : m_parent; }

    void Refresh() const;
    void MarkStale();
    void AnnounceNewParent();

    mutable WorldPose m_world;
    /// Whenever it is set, so are those of all transforms below, as far as any that is a space of its own.
    mutable bool m_stale = false;
    bool m_ownSpace = false;
    Vec3 m_localPosition;
    Quat m_localRotation = k_noRotation;
    Vec3 m_localScale = k_one;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    std::vector<TransformWatcher*> m_watchers;
};

} // namespace engine
