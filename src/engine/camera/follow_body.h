#pragma once

#include "engine/scene/layer_mask.h"
#include "engine/scene/transform.h"

#include <optional>

namespace engine {

/// Keeps the virtual camera on its object behind the follow target, along that target's own back, so turning the
/// target swings the camera round it, and looks at the subject from there.
///
/// The camera stays out of solid scenery and out of the subject. Scenery in between draws it in at once, and it eases
/// out again. When there is less than `minDistance` of room behind, or the subject is hidden from there, it turns its
/// arm: up over the subject (or down towards level, under a low roof), else aside, to the nearest direction with room
/// and a view, and keeps to that until the way behind is free again. The arm turns smoothly while the arm it is on
/// still has room and a view; otherwise it cuts, once, rather than sweep through the subject's head. The picture's up
/// is the arm's, so it never turns over and the stick's forward never flips.
class FollowBody : public Component {
public:
    static void Declare(Declaration<FollowBody>& type);

    float distance = 2;
    /// The room kept round the camera. Below the near plane's reach, walls are cut open; above a character's radius,
    /// the camera starts out touching the wall that the character leans on.
    float radius = 0.35f;
    float recoveryTime = 0.35f; ///< About how many seconds it takes to ease out, or to turn the arm.
    /// Less room than this behind the target, in units, and the arm looks for another way round. Too low, and the
    /// camera sits in the subject's face; above `distance`, it counts as `distance`.
    float minDistance = 2.5f;
    LayerMask obstacleLayers = LayerMask::Default();

    struct Placement {
        Vec3 position;
        Quat rotation;
    };

    /// Where the camera goes and how it turns there to look at `subject` (`lookHeight` above it along its up), or the
    /// way the target faces without one. The colliders of `subject` are never in its way. Without a frame time it is
    /// a cut, and nothing is eased.
    Placement Place(const Transform& target, const Transform* subject, float lookHeight,
                    std::optional<float> deltaTime);

private:
    /// A turn of the arm away from the target's back, in degrees: up about the target's right, then about the
    /// subject's up.
    struct Arm {
        float rise = 0;
        float swing = 0;
    };

    struct Choice {
        Arm arm;
        bool roomy = false; ///< It has the room wanted and a view of the subject.
    };

    /// The free part of the way from `from` to `to`, as a point on it.
    Vec3 Clear(Vec3 from, Vec3 to, const Transform* subject) const;
    /// How far the camera could go from `origin` along `direction`, up to `length`.
    float FreeLength(Vec3 origin, Vec3 direction, float length, const Transform* subject) const;
    float FreeDistance(Vec3 origin, Vec3 direction, float castRadius, float length, const Transform* subject) const;
    bool Sees(Vec3 from, Vec3 to, const Transform* subject) const;
    /// The arm that the camera turns to: the nearest with room and a view of `seen`, or else the one with most room.
    Choice Choose(const Transform& target, Vec3 up, Vec3 pivot, Vec3 seen, const Transform* subject) const;
    /// Whether a camera on this arm has the room wanted and sees `seen`; `room` and `sees` get the details.
    bool Serves(const Transform& target, Vec3 up, Vec3 pivot, Vec3 seen, const Transform* subject, Arm arm,
                float* room = nullptr, bool* sees = nullptr) const;
    static Quat ArmRotation(const Transform& target, Vec3 up, Arm arm);

    float m_drawnIn = 0; ///< How far short of `distance` it is.
    float m_recoveryRate = 0;
    Arm m_arm;
    Arm m_goal; ///< Where the arm was last turning to.
    Arm m_armRate;
    bool m_placed = false;
};

} // namespace engine
