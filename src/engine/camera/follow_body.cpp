#include "engine/camera/follow_body.h"

#include "engine/camera/subject_fade.h"
#include "engine/content/declaration.h"

namespace engine {
namespace {

/// Degrees that the arm may rise to over a wall right behind: no steeper than the target may pitch it, so that the way
/// ahead stays in view, as a gap that the subject is to jump after it comes out from under a roof.
constexpr float k_highestRise = FollowBody::k_steepestPitch;
constexpr float k_riseStep = 10;   ///< Degrees between the rises tried over a wall behind.
constexpr float k_riseMargin = 10; ///< Degrees past the first rise with room, so that the arm clears the wall's edge.
/// In a sixtieth of a second, at most: the degrees that the arm rises or levels, and the units that this moves the
/// camera.
constexpr float k_mostShiftPerFrame = 10;
constexpr float k_mostShiftMovePerFrame = 0.6f;
/// Seconds for which an obstacle on the arm, or a new rise or levelling, is waited out, so that a bump of the head
/// does not shake the view.
constexpr float k_briefly = 0.15f;
constexpr float k_bumpReach = 1; ///< Units from the pivot within which an obstacle on the arm may be a bump.
/// Seconds for which scenery may hide the subject before the arm gives way to where it meets it: well within a
/// fifteenth of a second, so that the subject is never lost from view for longer.
constexpr float k_longestHidden = 0.04f;
/// Seconds ahead at the subject's speed where a roof is looked for, and about how long the pivot takes to go down.
constexpr float k_lookAhead = 0.4f;
constexpr float k_dropTime = 0.1f;
constexpr float k_mostHeldBelow = 2; ///< Units below the free follow point that the pivot is held, at most.
/// Units that the pivot may lag below the free follow point as it rises again, and that it catches up by in a sixtieth
/// of a second when it is further below. Slower, and a subject that jumps out from under a roof leaves the pivot, and
/// a short arm with it, in its body; faster, and the camera on the arm moves further than the subject did.
constexpr float k_mostLagBelow = 0.5f;
constexpr float k_mostCatchUpPerFrame = 0.4f;
/// A roof this close over the pivot, in units, and the arm levels out under it rather than rise into it.
constexpr float k_roofReach = 3;
/// Once risen or levelled, the arm goes back only when it has this many units more room than it needs.
constexpr float k_shiftHysteresis = 1;

/// The radius of the feeler that sees scenery coming onto the arm, in units.
constexpr float k_feelerRadius = 1;
constexpr float k_drawInTime = 0.06f; ///< Seconds, about, to draw in to where the feeler stops.
/// Units of arm under a low roof, at most: close behind, the subject faded.
constexpr float k_underRoofLength = 1.2f;
constexpr float k_drawingInBy = 0.5f; ///< Units still to draw in, from which the frame turns at this pace.
constexpr float k_paceWhileDrawingIn = 0.3f;
/// Units in a sixtieth of a second that the followed point may move beyond the target's own move; with the camera's
/// own 1.5 beyond the pivot's, the camera goes no further than 2 beyond the target's.
constexpr float k_mostFollowedSlipPerFrame = 0.5f;
/// All in a sixtieth of a second: the most that the arm draws in, and that the camera moves beyond the pivot's own
/// move, in units, and that the view turns, in degrees.
constexpr float k_mostDrawInPerFrame = 1.5f;
constexpr float k_mostMovePerFrame = 1.5f;
constexpr float k_mostTurnPerFrame = 15;

/// Arm lengths, in units, from which the view looks along the arm, and beyond which it looks at the subject. Close
/// in, the subject's head is beside the camera, and aiming at it would flip the view.
constexpr float k_lookAlongWithin = 2.5f;
constexpr float k_lookAtBeyond = 4.5f;

/// Units round the line from the camera to the subject within which what comes between starts to hide it.
constexpr float k_subjectWidth = 0.3f;
/// Units from the subject's centre within which the camera would be inside its body.
constexpr float k_closest = 0.6f;
/// Units below the subject's centre, along its up, where the camera would see its soles.
constexpr float k_feetBelow = 0.5f;
/// Degrees between the frame's up and the subject's within which the frame counts as still.
constexpr float k_steadyFrame = 1;

/// Eases `current` towards `goal` as `SmoothDamp` does, but without what speed was left from going the other way:
/// carried over, it would first take the value further from its new goal, as an arm that goes on drawing in, past
/// its pivot, while room opens behind it.
float Approach(float current, float goal, float& rate, float smoothTime, float deltaTime)
{
    if (rate * (goal - current) <= 0)
        rate = 0;
    return SmoothDamp(current, goal, rate, smoothTime, deltaTime);
}

} // namespace

FollowBody::Placement FollowBody::Place(const Transform& target, const Transform* subject, float lookHeight,
                                        std::optional<float> deltaTime)
{
    const bool fresh = !deltaTime || !m_placed;
    const float dt = fresh ? 0 : *deltaTime;
    const Vec3 up = subject ? subject->up() : k_up;
    // While the arm is still drawing in, the frame turns slowly, so that the camera does not sweep into what the
    // feeler found.
    m_frame.Follow(up, fresh ? std::nullopt : deltaTime, m_drawingIn ? k_paceWhileDrawingIn : 1);

    const ArmProbe probe{obstacleLayers, radius, subject};
    // The pivot and the look point stay with the subject's head whatever is only drawn there, such as the water's
    // surface that it swims in: only solid scenery moves them, or hides the subject.
    const ArmProbe solids{obstacleLayers, radius, subject, CameraShapes::Ignore};
    const Vec3 origin = subject ? subject->position() : target.position();
    // The target's offset from the subject turns with the frame, so that it does not leap where the subject's up does;
    // nor, turned, does it move much further than the target itself.
    Vec3 followed = origin + ShortestArc(up, m_frame.up()) * (target.position() - origin);
    if (!fresh) {
        const float most = Distance(target.position(), m_lastTarget) + k_mostFollowedSlipPerFrame * dt * 60;
        followed = m_lastFollowed + ClampLength(followed - m_lastFollowed, most);
    }
    m_lastTarget = target.position();
    m_lastFollowed = followed;
    // A target inside a low roof, as over a crawling hero, is brought down to where a camera could be.
    const Vec3 pivot = Pivot(origin, followed, solids, probe, fresh ? 0 : dt);
    const Vec3 look = solids.Clear(origin, origin + m_frame.up() * lookHeight);

    Heading heading = HeadingOf(target);
    const float shift = PitchShift(pivot, heading, probe);
    if (fresh) {
        m_shift = m_shiftGoal = shift;
        m_shiftRate = m_goalAge = 0;
    } else {
        EaseShift(shift, dt);
    }
    heading.pitch += m_shift;

    // While the frame still turns towards the subject's up, as after gravity turned the subject at once, the arm rises
    // as far as it takes to keep the camera from under the subject's feet.
    const Vec3 armed = ArmRotation(heading) * k_back;
    const Vec3 back =
        Angle(m_frame.up(), up) < k_steadyFrame ? armed : KeptAbove(armed, up, Dot(pivot - origin, up) + k_feetBelow);
    // Levelling out under a surface that is only drawn, the arm goes through it rather than draw in to it: the camera
    // follows a diver under the water's surface at its distance, and passes through that surface with it.
    const ArmProbe& arm = levelOut ? solids : probe;
    const float free = arm.FreeLength(pivot, back, distance);
    const float felt = arm.FeltLength(pivot, back, distance, k_feelerRadius);
    if (fresh) {
        m_length = felt;
        m_lengthRate = m_shortFor = m_hiddenFor = m_heldFor = 0;
    } else {
        // While the camera sees the subject and the frame is still, an obstacle may be only a bump; else the arm
        // gives way at once.
        const bool steady = Angle(m_frame.up(), up) < k_steadyFrame;
        // Its centre and the look point, each seen with the subject's width round the line, so that what comes
        // between is found while it hides only an edge of the subject, in time for the arm to come in before it hides
        // the rest.
        const Vec3 was = pivot + back * m_length;
        const bool saw = solids.Sees(was, look, k_subjectWidth) && solids.Sees(was, origin, k_subjectWidth);
        // Where the subject is going counts too, as over an edge that it drops from: the arm comes in to where the
        // camera sees that, so that it is on its way in by the time that the edge would hide the subject.
        const Vec3 ahead = solids.Clear(look, look + ClampLength(m_subjectVelocity * k_lookAhead, distance));
        const float reach = std::min(felt, m_length);
        float seen = felt;
        if (!solids.Sees(pivot + back * reach, ahead)) {
            for (const float share : {0.75f, 0.5f, 0.25f}) {
                if (solids.Sees(pivot + back * (reach * share), ahead)) {
                    seen = reach * share;
                    break;
                }
            }
        }
        // Under a low roof, as along a tunnel, the arm comes in over the way to be close behind the subject by the
        // time that it comes out and rises, so that the roof never stands between them.
        const float goal = std::min(m_underRoof ? std::min(felt, k_underRoofLength) : felt, seen);
        m_length = EasedLength(goal, steady && saw, dt, m_underRoof && felt > k_underRoofLength);
        const Vec3 now = pivot + back * m_length;
        m_hiddenFor = saw && solids.Sees(now, look) && solids.Sees(now, origin) ? 0 : m_hiddenFor + dt;
        // Never inside scenery, nor behind what came between for more than a moment: the camera then cuts to where
        // the arm meets it.
        if (m_length > free && (m_hiddenFor > k_longestHidden || probe.Overlaps(pivot + back * m_length))) {
            m_length = free;
            m_lengthRate = 0;
        }
    }

    m_drawingIn = !fresh && felt < m_length - k_drawingInBy;
    // A thin surface that the arm started out in, as the water's as the subject comes out of it, is stepped off;
    // unless the camera is to go through it with the subject.
    Vec3 position = arm.Settle(pivot + back * m_length, m_frame.up());
    // One body: no further in a frame than the pivot went, and a little. The arm takes up the rest later.
    const float most = Distance(pivot, m_lastPivot) + k_mostMovePerFrame * dt * 60;
    if (!fresh)
        position = HeldMove(position, pivot, back, std::max(free, 0.0f), arm, most, dt, origin);
    // Nor does it go into the subject's body, as where the subject rises right in front of it out of a tunnel.
    if (subject && !fresh) {
        const Vec3 out = position - origin;
        if (const float apart = Length(out); apart < k_closest && apart > k_minLength) {
            // Straight out from the subject, or else up and out, as from a face that the camera has right behind; or
            // else back out on the side that it came from, rather than through the subject's body.
            const Vec3 away = out / apart, upward = m_frame.up();
            for (const Vec3& way : {away, Normalized(away + upward), upward, Normalized(m_lastPosition - origin)}) {
                const Vec3 clear = origin + way * k_closest;
                if (Distance(clear, m_lastPosition) <= most && !probe.Overlaps(clear)) {
                    position = clear;
                    break;
                }
            }
        }
    }
    // The view aims at the look point eased, so that it does not tilt in one frame where a roof lowers it.
    const float lookAt = Dot(look - origin, m_frame.up());
    if (fresh) {
        m_lookAt = lookAt;
        m_lookAtRate = 0;
    } else {
        m_lookAt = Approach(m_lookAt, lookAt, m_lookAtRate, k_dropTime, dt);
    }
    Quat rotation =
        subject ? Aim(position, origin + m_frame.up() * m_lookAt, back, m_length) : LookRotation(-back, m_frame.up());
    // Nor does the view turn far in one frame, whatever the subject does.
    if (!fresh)
        rotation = RotateTowards(m_lastRotation, rotation, k_mostTurnPerFrame * dt * 60);
    m_placed = true;
    m_lastPivot = pivot;
    if (fresh)
        m_trail.Clear();
    m_trail.Note(pivot);
    m_lastPosition = position;
    m_lastRotation = rotation;

    if (subject) {
        const Vec3 along = look - origin;
        const float share =
            LengthSquared(along) > 0 ? Clamp01(Dot(position - origin, along) / LengthSquared(along)) : 0;
        const float opacity = SubjectOpacity(Distance(position, origin + along * share));
        if (opacity != m_opacity) {
            FadeSubject(*subject, opacity);
            m_opacity = opacity;
        }
    }
    return {position, rotation};
}

Vec3 FollowBody::Pivot(Vec3 origin, Vec3 followed, const ArmProbe& solids, const ArmProbe& probe, float deltaTime)
{
    // The free part of the way from the subject's centre to the follow point, here and where the subject is going.
    const Vec3 up = m_frame.up();
    const Vec3 offset = followed - origin;
    // Under the water's surface, it keeps a camera's room below it.
    const Vec3 cleared = probe.Headroom(solids.Clear(origin, followed), up);
    const float height = Dot(cleared - origin, up);
    m_subjectVelocity = deltaTime > 0 ? (origin - m_lastOrigin) / deltaTime : k_zero;
    const Vec3 velocity = ProjectOnPlane(m_subjectVelocity, up);
    m_lastOrigin = origin;
    const Vec3 ahead = solids.Clear(origin, origin + ClampLength(velocity * k_lookAhead, distance));
    const float heightAhead = Dot(solids.Headroom(solids.Clear(ahead, ahead + offset), up) - ahead, up);
    m_roofAhead = heightAhead < Dot(offset, up) - k_minLength;
    // It stays so while the camera is still under the roof too, so that the camera comes out close behind.
    m_underRoof = height < Dot(offset, up) - k_minLength ||
                  (m_underRoof && solids.FreeLength(m_lastPosition, up, k_roofReach) < k_roofReach);

    // Levelling out under a surface that is only drawn, it goes down beneath that surface, as before a roof, so that
    // the camera on its level arm goes under with the subject.
    const float beneath = levelOut ? Dot(probe.Headroom(probe.Clear(origin, followed), up) - origin, up) : height;

    // The pivot's height over the subject's centre, along the frame's up: down before a roof comes over, and at once
    // if it comes unforeseen; up again over the recovery time as it goes, so that the camera comes out from under it
    // smoothly. While the arm is levelled out it stays low, since it would otherwise lift the arm into the roof that
    // it is coming out of.
    if (deltaTime == 0) {
        m_pivotHeight = height;
        m_pivotRate = 0;
    } else if (const float low = std::min({height, heightAhead, beneath}); low < m_pivotHeight) {
        m_pivotHeight = std::min(Approach(m_pivotHeight, low, m_pivotRate, k_dropTime, deltaTime), height);
    } else if (m_shiftGoal < 0 && !solids.Sees(cleared, m_lastPosition)) {
        // While levelled, and solid scenery would come between the camera and a risen pivot, the pivot keeps its
        // own level even as the subject jumps out from under the roof; but not so far below it that the camera
        // would end up under the subject. Under what is only drawn, as the water's surface, it rises with the
        // subject, and the camera comes through with it.
        m_pivotHeight = std::max(std::min(Dot(m_lastPivot - origin, up), height), height - k_mostHeldBelow);
        m_pivotRate = 0;
    } else {
        // Never far below: as the subject jumps out from under a roof, the pivot catches up within a few frames.
        const float before = m_pivotHeight;
        m_pivotHeight = std::max(Approach(m_pivotHeight, low, m_pivotRate, recoveryTime, deltaTime),
                                 std::min(low - k_mostLagBelow, before + k_mostCatchUpPerFrame * deltaTime * 60));
    }
    if (m_pivotHeight >= 0)
        return cleared + up * (m_pivotHeight - height);
    // Below the subject's centre, along the free way down.
    return solids.Clear(origin, origin + ProjectOnPlane(cleared - origin, up) + up * m_pivotHeight);
}

FollowBody::Heading FollowBody::HeadingOf(const Transform& target) const
{
    const Vec3 forward = target.forward();
    const float pitch = std::asin(Clamp(-forward.y, -1.0f, 1.0f)) * k_radiansToDegrees;
    return {Clamp(pitch, k_lowestPitch, k_steepestPitch), std::atan2(forward.x, forward.z) * k_radiansToDegrees};
}

Quat FollowBody::ArmRotation(Heading heading) const
{
    return m_frame.rotation() * AngleAxis(heading.yaw, k_up) * AngleAxis(heading.pitch, k_right);
}

float FollowBody::PitchShift(Vec3 pivot, Heading heading, const ArmProbe& probe) const
{
    const float wanted = std::min(minDistance, distance);
    const auto room = [&](float shift) {
        return probe.FreeLength(pivot, ArmRotation({heading.pitch + shift, heading.yaw}) * k_back, distance);
    };
    // Under a roof or about to go under one, and coming out from under one, the arm levels out low behind the
    // subject while that has room.
    const float level = std::min(0.0f, -heading.pitch);
    if (level < 0 && (m_roofAhead || levelOut))
        return level;
    const bool shifted = std::abs(m_shiftGoal) > 0.5f;
    if (room(0) >= wanted + (shifted ? k_shiftHysteresis : 0))
        return 0;
    if (level < 0 && (room(level) >= wanted || probe.FreeLength(pivot, m_frame.up(), k_roofReach) < k_roofReach))
        return level;

    // A wall right behind: up over the subject, to the first rise with room, and a little past it.
    float best = 0, bestRoom = -1;
    for (float rise = k_riseStep; heading.pitch + rise <= k_highestRise; rise += k_riseStep) {
        const float free = room(rise);
        if (free >= wanted)
            return std::min(rise + k_riseMargin, k_highestRise - heading.pitch);
        if (free > bestRoom) {
            best = rise;
            bestRoom = free;
        }
    }
    return best;
}

float FollowBody::EasedLength(float felt, bool waits, float deltaTime, bool slowly)
{
    // Something right at the pivot for a moment only, as a box that the subject's head bumps, is waited out. Further
    // out, it is scenery coming onto the arm, which the feeler found in time.
    const bool bump = waits && felt < k_bumpReach;
    m_shortFor = felt >= m_length ? 0 : bump ? m_shortFor + deltaTime : k_briefly * 2;
    const float goal = m_shortFor > k_briefly ? felt : std::max(felt, m_length);
    const float before = m_length;
    // In quickly, within a few frames; out over the recovery time.
    m_length =
        Approach(m_length, goal, m_lengthRate, goal < m_length && !slowly ? k_drawInTime : recoveryTime, deltaTime);
    return std::max(m_length, before - k_mostDrawInPerFrame * deltaTime * 60);
}

void FollowBody::EaseShift(float goal, float deltaTime)
{
    // A new goal is taken once it has held for a moment, so that a bump does not tilt the view. Close in, there is
    // nothing to wait for: the camera hardly moves. Levelling out for a roof ahead is foreseen, not a bump, and is
    // done quickly, by the time that the pivot goes under the roof.
    const bool levelling = (m_roofAhead || levelOut) && goal < 0;
    m_goalAge = goal != m_shiftGoal ? m_goalAge + deltaTime : 0;
    if (levelling || m_goalAge > k_briefly || std::abs(goal - m_shiftGoal) < 0.5f || m_length < k_bumpReach)
        m_shiftGoal = goal;
    // Close in the arm turns quickly, since the camera then hardly moves; far out it turns over the recovery time.
    const float reach = Clamp(m_length / std::max(distance, k_minLength), 0.1f, 1.0f);
    const float time = levelling && m_shiftGoal < m_shift ? k_dropTime : recoveryTime * reach;
    const float before = m_shift;
    m_shift = Approach(m_shift, m_shiftGoal, m_shiftRate, time, deltaTime);
    const float most =
        std::min(k_mostShiftPerFrame, k_mostShiftMovePerFrame / std::max(m_length, 1.0f) * k_radiansToDegrees) *
        deltaTime * 60;
    m_shift = Clamp(m_shift, before - most, before + most);
}

Vec3 FollowBody::HeldMove(Vec3 wanted, Vec3 pivot, Vec3 back, float free, const ArmProbe& probe, float most,
                          float deltaTime, Vec3 origin)
{
    const Vec3 held = m_lastPosition + ClampLength(wanted - m_lastPosition, most);
    if (held == wanted || !probe.Overlaps(held)) {
        m_heldFor = 0;
        return held;
    }
    // That point is inside scenery. The arm is as long as where the camera ends up, ...
    const auto placed = [&](Vec3 at) {
        m_length = Distance(pivot, at);
        return at;
    };
    // ... at the furthest point of its clear part within reach, which draws the camera in along it, ...
    const Vec3 fromLast = pivot - m_lastPosition;
    const float along = Dot(fromLast, back);
    const float beyond = along * along - LengthSquared(fromLast) + most * most;
    if (beyond >= 0) {
        const float root = std::sqrt(beyond);
        if (const float length = std::min(free, root - along); length >= std::max(0.0f, -along - root)) {
            if (const Vec3 onArm = pivot + back * length; !probe.Overlaps(onArm)) {
                m_heldFor = 0;
                return placed(onArm);
            }
        }
    }
    // ... or along the way that the subject came by, which is free, ...
    if (const std::optional<Vec3> next = m_trail.Next(m_lastPosition, probe)) {
        m_heldFor = 0;
        return placed(m_lastPosition + ClampLength(*next - m_lastPosition, most));
    }
    // ... or the clear point within reach nearest to where the arm puts the camera, over or under what is in the way,
    // never aside, which would swing the view's heading; or none where it was clear, for a moment: the camera does
    // not jump.
    const Vec3 way = Normalized(wanted - m_lastPosition), up = m_frame.up();
    const Vec3 in = Normalized(pivot - m_lastPosition);
    // Level towards the pivot, as along a tunnel that the subject has come out of and risen from.
    const Vec3 levelIn = Normalized(ProjectOnPlane(in, up));
    // A point from which the way to the pivot is free comes first: from there the camera comes in to the pivot and
    // out along the arm, as over a cliff's lip that it must first clear.
    const auto reaches = [&](Vec3 from) {
        const float length = Distance(from, pivot);
        return length < k_minLength || probe.FreeLength(from, (pivot - from) / length, length) >= length;
    };
    std::optional<Vec3> best;
    bool bestReaches = false;
    for (const Vec3& turn : {way + up, way - up, way + in, up, -up, in, levelIn}) {
        // The subject's own body is not in the probe's way, but the camera must not go into it either.
        const Vec3 tried = m_lastPosition + Normalized(turn) * most;
        if (probe.Overlaps(tried) || Distance(tried, origin) < k_closest)
            continue;
        const bool reach = reaches(tried);
        if ((reach && !bestReaches) ||
            (reach == bestReaches && Distance(tried, wanted) < Distance(best.value_or(m_lastPosition), wanted))) {
            best = tried;
            bestReaches = reach;
        }
    }
    if (best) {
        m_heldFor = 0;
        return placed(*best);
    }
    m_heldFor += deltaTime;
    if (m_heldFor <= k_briefly && !probe.Overlaps(m_lastPosition))
        return placed(m_lastPosition);
    // Scenery came over the camera itself, or has stood between it and the arm for longer: out to the arm's nearest
    // clear point, as a wall that appears all at once between would have it.
    return placed(pivot + back * Clamp(-along, 0.0f, free));
}

Vec3 FollowBody::KeptAbove(Vec3 back, Vec3 up, float height) const
{
    const float lowest = std::asin(Clamp(-height / std::max(distance, k_minLength), -1.0f, 1.0f));
    const float rise = lowest - std::asin(Clamp(Dot(back, up), -1.0f, 1.0f));
    const Vec3 axis = Normalized(Cross(back, up));
    return rise > 0 && axis != k_zero ? AngleAxis(rise * k_radiansToDegrees, axis) * back : back;
}

Quat FollowBody::Aim(Vec3 position, Vec3 look, Vec3 back, float length) const
{
    const Vec3 along = -back;
    const float toward = InverseLerp(k_lookAlongWithin, k_lookAtBeyond, length);
    const Vec3 aim = Slerp(k_noRotation, ShortestArc(along, look - position), toward) * along;
    return LookRotation(aim, m_frame.up());
}

void FollowBody::Declare(Declaration<FollowBody>& type)
{
    type.Setting("distance", &FollowBody::distance).Range(0);
    type.Setting("radius", &FollowBody::radius).Range(0).Tooltip("The room kept between the camera and scenery.");
    type.Setting("recoveryTime", &FollowBody::recoveryTime)
        .Range(0)
        .Tooltip("Seconds to ease out behind an obstacle, or to settle the arm's rise.");
    type.Setting("minDistance", &FollowBody::minDistance)
        .Range(0)
        .Tooltip("With less room than this behind, the camera rises over the wall, or levels out under a roof.");
    type.Setting("obstacleLayers", &FollowBody::obstacleLayers);
}
REGISTER_TYPE(FollowBody);

} // namespace engine
