#pragma once

#include "engine/camera/arm_probe.h"
#include "engine/camera/follow_frame.h"
#include "engine/camera/follow_trail.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/transform.h"

#include <optional>

namespace engine {

/// Keeps the virtual camera on its object behind the follow target, on one arm from the target along the target's
/// back, and looks at the subject from there. The arm is given in the follow frame: its up is the subject's, and its
/// heading is the target's, carried round with the subject as its up turns. Only the target turns the heading; scenery
/// never does.
///
/// The camera moves as one body, and keeps the subject in view. Scenery that comes onto the arm, or between the camera
/// and the subject or where the subject is going, draws it in, quickly but without a jump: a wider feeler sees the
/// obstacle coming. It eases out again when room opens. With a wall right behind, the arm rises over the subject, no
/// steeper than the target may pitch it; under a low roof it levels out instead, and comes in close behind along the
/// way, so that it comes out with the subject. Held back by scenery, it goes along the way that the subject came by,
/// or over or under what holds it, never aside. Up close it looks along the arm rather than at the subject, and fades
/// the subject's model. A cut, without a frame time, places it anew; otherwise it goes straight to the arm only where
/// scenery closes over it, or holds it back with no free way for more than a moment.
class FollowBody : public Component {
public:
    static void Declare(Declaration<FollowBody>& type);

    /// Degrees of the pitch that the target may give the arm, positive looking down. Lower, and an 11 m arm would
    /// pass under the subject's feet; steeper, and the view would near straight down, where it spins about the
    /// subject. Whatever turns the target should keep within them, or its turns beyond do nothing.
    static constexpr float k_lowestPitch = -5;
    static constexpr float k_steepestPitch = 65;

    float distance = 2;
    /// The room kept round the camera. Below the near plane's reach, walls are cut open; above a character's radius,
    /// the camera starts out touching the wall that the character leans on.
    float radius = 0.35f;
    float recoveryTime = 0.5f; ///< About how many seconds it takes to ease out, or to settle the arm's rise.
    /// Less room than this behind the target, in units, and the arm rises to find more. Too low, and the camera sits
    /// in the subject's face; above `distance`, it counts as `distance`.
    float minDistance = 4;
    /// While set, the arm levels out as under a low roof: the subject is under a surface that the camera is to stay
    /// beneath, as a diver is under the water's.
    bool levelOut = false;
    LayerMask obstacleLayers = LayerMask::Default(); ///< Camera-only shapes on them count too.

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
    /// Degrees above the follow frame's level, positive looking down; and about its up.
    struct Heading {
        float pitch = 0;
        float yaw = 0;
    };

    /// Where the arm starts: on the free part of the way from the subject's centre `origin` to the follow point,
    /// lowered ahead of a roof and held low for a while after one.
    Vec3 Pivot(Vec3 origin, Vec3 followed, const ArmProbe& solids, const ArmProbe& probe, float deltaTime);
    Heading HeadingOf(const Transform& target) const;
    Quat ArmRotation(Heading heading) const;
    /// Degrees to add to `pitch`: down to level under a roof, or up over a wall right behind the pivot.
    float PitchShift(Vec3 pivot, Heading heading, const ArmProbe& probe) const;
    /// `slowly`, it comes in over the recovery time, as for room that it was not short of.
    float EasedLength(float felt, bool waits, float deltaTime, bool slowly);
    void EaseShift(float goal, float deltaTime);
    /// `wanted`, or a clear point towards it within `most` units of the last position, along the subject's trail or
    /// over or under what is in the way, outside the body of the subject centred on `origin`; `free` is the clear
    /// length of the arm from `pivot` along `back`. Held back by scenery with no free way for more than a moment, it
    /// cuts to the arm.
    Vec3 HeldMove(Vec3 wanted, Vec3 pivot, Vec3 back, float free, const ArmProbe& probe, float most, float deltaTime,
                  Vec3 origin);
    /// `back`, raised towards `up` so that a full arm from a pivot `height` units over the subject's feet keeps above
    /// them.
    Vec3 KeptAbove(Vec3 back, Vec3 up, float height) const;
    Quat Aim(Vec3 position, Vec3 look, Vec3 back, float length) const;

    FollowFrame m_frame;
    FollowTrail m_trail; ///< Of the pivot.
    Vec3 m_lastTarget;
    Vec3 m_lastFollowed;     ///< The target's position, its offset turned with the frame.
    float m_pivotHeight = 0; ///< Units from the subject's centre to the pivot, along the frame's up.
    float m_pivotRate = 0;
    Vec3 m_lastOrigin;
    Vec3 m_subjectVelocity;   ///< Units a second.
    bool m_roofAhead = false; ///< The follow point is, or is about to be, under a roof.
    bool m_underRoof = false; ///< The follow point is under a roof.
    float m_length = 0;       ///< Of the arm, in units.
    float m_lengthRate = 0;   ///< Units a second, kept by the easing.
    float m_shortFor = 0;     ///< Seconds for which the feeler has found less room than the arm has.
    float m_hiddenFor = 0;    ///< Seconds for which the camera has not seen the look point.
    float m_heldFor = 0;      ///< Seconds for which scenery has held the camera back from where the arm puts it.
    float m_shift = 0;        ///< Degrees, eased towards the goal.
    float m_shiftGoal = 0;    ///< The last of PitchShift's that held for a moment.
    float m_goalAge = 0;      ///< Seconds for which PitchShift has wanted another.
    float m_shiftRate = 0;
    Vec3 m_lastPivot;
    Vec3 m_lastPosition;
    Quat m_lastRotation = k_noRotation;
    float m_lookAt = 0; ///< Units from the subject's centre to where the view aims, along the frame's up.
    float m_lookAtRate = 0;
    float m_opacity = 1;      ///< Last given to the subject's model.
    bool m_drawingIn = false; ///< The arm is further out than the feeler found room for.
    bool m_placed = false;
};

} // namespace engine
