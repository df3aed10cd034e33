#include "engine/camera/follow_body.h"

#include "engine/content/declaration.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"

#include <limits>

namespace engine {
namespace {

constexpr int k_mostCollidersPassed = 8;
/// The arm rises at most to straight above the subject. Beyond, the view would turn on its head.
constexpr float k_steepest = 90;
constexpr float k_riseStep = 2.5f; ///< Degrees between the arms tried up and down.
constexpr float k_riseMargin = 10; ///< Degrees further than the first arm with room, when that has room too.
constexpr float k_swingStep = 30;  ///< Degrees between the arms tried aside.
/// The most, in degrees, that the view turns from the arm towards the subject. A camera drawn in close under the
/// subject's head would otherwise look straight up.
constexpr float k_widestLook = 60;

/// Capsules are characters and poles. They hide little, and a camera that dodged each would never be still.
bool IsScenery(const Collider& collider, const Transform* subject)
{
    return !dynamic_cast<const CapsuleCollider*>(&collider) && !(subject && collider.transform().IsWithin(*subject));
}

} // namespace

FollowBody::Placement FollowBody::Place(const Transform& target, const Transform* subject, float lookHeight,
                                        std::optional<float> deltaTime)
{
    const Vec3 up = subject ? subject->up() : k_up;
    const Vec3 origin = subject ? subject->position() : target.position();
    // A target inside a low roof, as over a crawling hero, is brought down to where a camera could be.
    const Vec3 pivot = Clear(origin, target.position(), subject);
    const Vec3 look = Clear(origin, origin + up * lookHeight, subject);

    const auto [goal, roomy] = Choose(target, up, pivot, origin, subject);
    m_goal = goal;
    // A cut keeps the camera as far out as it was, and it eases out from there, so that it turns round the subject
    // close in rather than leap far.
    const bool fresh = !deltaTime || !m_placed;
    const bool cut = fresh || (roomy && !Serves(target, up, pivot, origin, subject, m_arm));
    if (cut) {
        m_arm = goal;
        m_armRate = {};
    } else {
        m_arm.rise = SmoothDamp(m_arm.rise, goal.rise, m_armRate.rise, recoveryTime, *deltaTime);
        m_arm.swing = SmoothDampAngle(m_arm.swing, goal.swing, m_armRate.swing, recoveryTime, *deltaTime);
    }
    m_placed = true;

    const Quat arm = ArmRotation(target, up, m_arm);
    const Vec3 back = arm * k_back;
    const float drawnIn = distance - FreeLength(pivot, back, distance, subject);
    if (fresh || drawnIn >= m_drawnIn) {
        m_drawnIn = drawnIn;
        m_recoveryRate = 0;
    } else {
        m_drawnIn = SmoothDamp(m_drawnIn, drawnIn, m_recoveryRate, recoveryTime, *deltaTime);
    }
    const Vec3 position = pivot + back * std::max(distance - m_drawnIn, 0.0f);
    if (!subject || look == position)
        return {position, arm};

    Vec3 aim = Normalized(look - position);
    const float turn = Angle(-back, aim);
    if (turn > k_widestLook)
        aim = Slerp(k_noRotation, ShortestArc(-back, aim), k_widestLook / turn) * -back;
    return {position, LookRotation(aim, arm * k_up)};
}

FollowBody::Choice FollowBody::Choose(const Transform& target, Vec3 up, Vec3 pivot, Vec3 seen,
                                      const Transform* subject) const
{
    Arm best;
    float bestRoom = -1;
    bool bestSees = false;
    // Whether this arm will do; else it is kept if it is the best so far: one that sees first, then by room.
    const auto suits = [&](Arm arm) {
        float room = 0;
        bool sees = false;
        if (Serves(target, up, pivot, seen, subject, arm, &room, &sees)) {
            best = arm;
            bestSees = true;
            bestRoom = std::numeric_limits<float>::infinity();
            return true;
        }
        if (std::pair(sees, room) > std::pair(bestSees, bestRoom)) {
            best = arm;
            bestRoom = room;
            bestSees = sees;
        }
        return false;
    };

    // Home when it can; else it keeps to the way round that it took while that still serves.
    if (suits({}) || ((m_goal.rise != 0 || m_goal.swing != 0) && suits(m_goal)))
        return {best, true};
    // Up over the subject first, which keeps the stick's forward where it was; down only as far as level.
    const float pitch = std::asin(Clamp(-Dot(target.forward(), up), -1.0f, 1.0f)) * k_radiansToDegrees;
    const float highest = k_steepest - pitch;
    const float lowest = std::min(0.0f, -pitch);
    // A little past the first that serves, so that it does not graze the edge that it clears.
    for (float step = k_riseStep; step <= highest || -step >= lowest; step += k_riseStep) {
        if (step <= highest && suits({step, 0})) {
            suits({std::min(step + k_riseMargin, highest), 0});
            return {best, true};
        }
        if (-step >= lowest && suits({-step, 0})) {
            suits({std::max(-step - k_riseMargin, lowest), 0});
            return {best, true};
        }
    }
    // Aside, first towards the side that it already leans to; level too, for a low roof.
    const float side = m_arm.swing < 0 ? -1.0f : 1.0f;
    for (float swing = k_swingStep; swing <= 180; swing += k_swingStep) {
        for (const float rise : {0.0f, lowest}) {
            if (suits({rise, side * swing}) || (swing < 180 && suits({rise, -side * swing})))
                return {best, true};
            if (lowest == 0)
                break;
        }
    }
    return {best, false};
}

bool FollowBody::Serves(const Transform& target, Vec3 up, Vec3 pivot, Vec3 seen, const Transform* subject, Arm arm,
                        float* room, bool* sees) const
{
    const Vec3 back = ArmRotation(target, up, arm) * k_back;
    const float free = FreeLength(pivot, back, distance, subject);
    const bool seeing = Sees(pivot + back * free, seen, subject);
    if (room)
        *room = free;
    if (sees)
        *sees = seeing;
    return seeing && free >= std::min(minDistance, distance);
}

Quat FollowBody::ArmRotation(const Transform& target, Vec3 up, Arm arm)
{
    return AngleAxis(arm.swing, up) * AngleAxis(arm.rise, target.right()) * target.rotation();
}

Vec3 FollowBody::Clear(Vec3 from, Vec3 to, const Transform* subject) const
{
    const float length = Distance(from, to);
    if (length < k_minLength)
        return to;
    // Only a thin cast: a sphere would miss a roof that it starts out touching, and catch it again a step later.
    const Vec3 direction = (to - from) / length;
    const float thin = FreeDistance(from, direction, radius / 8, length, subject);
    return from + direction * (thin < length ? std::max(thin - radius * 7 / 8, 0.0f) : length);
}

float FollowBody::FreeLength(Vec3 origin, Vec3 direction, float length, const Transform* subject) const
{
    // The sphere misses what it starts out touching, such as a low ceiling. The thin cast still finds that, and
    // the camera then stops short of it by the whole radius, so that the near plane does not cut into it.
    const float thin = FreeDistance(origin, direction, radius / 8, length, subject);
    const float free = std::min(FreeDistance(origin, direction, radius, length, subject),
                                thin < length ? thin - radius * 7 / 8 : length);
    return std::max(free, 0.0f);
}

bool FollowBody::Sees(Vec3 from, Vec3 to, const Transform* subject) const
{
    const float length = Distance(from, to);
    return length < k_minLength || FreeDistance(from, (to - from) / length, 0, length, subject) >= length;
}

float FollowBody::FreeDistance(Vec3 origin, Vec3 direction, float castRadius, float length,
                               const Transform* subject) const
{
    float travelled = 0;
    for (int passed = 0; passed < k_mostCollidersPassed && travelled < length; ++passed) {
        const Hit hit = Physics::SphereCast(origin + direction * travelled, castRadius, direction, length - travelled,
                                            {obstacleLayers, Triggers::Ignore});
        if (!hit)
            return length;
        if (IsScenery(*hit.collider, subject))
            return travelled + hit.distance;
        // Just inside it, from where the next cast no longer sees it.
        travelled += hit.distance + Physics::k_contactOffset;
    }
    return std::min(travelled, length);
}

void FollowBody::Declare(Declaration<FollowBody>& type)
{
    type.Setting("distance", &FollowBody::distance).Range(0);
    type.Setting("radius", &FollowBody::radius).Range(0).Tooltip("The room kept between the camera and scenery.");
    type.Setting("recoveryTime", &FollowBody::recoveryTime)
        .Range(0)
        .Tooltip("Seconds to ease out behind an obstacle, or to turn round one.");
    type.Setting("minDistance", &FollowBody::minDistance)
        .Range(0)
        .Tooltip("With less room than this behind, the camera turns up, down or aside to find more.");
    type.Setting("obstacleLayers", &FollowBody::obstacleLayers);
}
REGISTER_TYPE(FollowBody);

} // namespace engine
