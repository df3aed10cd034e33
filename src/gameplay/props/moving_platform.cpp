/*
 * Moves a platform towards its current waypoint and asks the manager for the next one on arrival,
 * turning on the way if set to. Each update keeps one order: cache the transform, move and turn,
 * then handle the attached transforms.
 */
#include "gameplay/props/moving_platform.h"

#include "engine/content/declaration.h"

namespace VORDANE::Trellwick {

void MovingPlatform::Declare(Declaration<MovingPlatform>& type)
{
    type.Base<Platform>();
    type.Requires<WaypointManager>();
    type.Check([](MovingPlatform& self, Reader& reader) {
        // Reports a manager without waypoints. A missing manager is not this check's concern, as
        // Requires names it above.
        if (const auto path = self.GetComponent<WaypointManager>(); path && path->waypoints.empty())
            reader.Fault("needs at least one waypoint in its WaypointManager");
    });
    type.Setting("speed", &MovingPlatform::speed);
    type.Setting("rotateToWaypoint", &MovingPlatform::rotateToWaypoint);
    type.Setting("rotationMode", &MovingPlatform::rotationMode);
    type.Setting("lookAtSpeed", &MovingPlatform::lookAtSpeed);
    type.Property("waypoints", &MovingPlatform::waypoints);
}
REGISTER_TYPE(MovingPlatform);

void MovingPlatform::OnCreate()
{
    Platform::OnCreate();
    m_waypoints = GetComponent<WaypointManager>();
}

void MovingPlatform::PlatformUpdate()
{
    // Has to come before the move, while the transform still holds the pose of the last update.
    CacheTransform();
    HandleWaypoints();
    HandleAttachedTransforms();
}

void MovingPlatform::HandleWaypoints()
{
    if (!waypoints().current())
        return;

    const Vec3 target = waypoints().current()->position();
    // Doesn't pass the target: with 0.02 left and a step of 0.05, it stops on the waypoint, and
    // the other 0.03 is not carried into the next leg.
    transform().position(MoveTowards(transform().position(), target, speed * Time::deltaTime()));

    const float distance = Distance(transform().position(), target);
    // Comes before Next, while the current and previous waypoints still name the leg that
    // `distance` was measured on.
    HandleRotation(distance);
    if (distance <= k_minDistance)
        waypoints().Next();
}

void MovingPlatform::HandleRotation(float distance)
{
    if (!rotateToWaypoint)
        return;

    const Transform& to = *waypoints().current();
    if (rotationMode == RotationMode::LookAt) {
        transform().rotation(RotateTowards(transform().rotation(), to.rotation(), lookAtSpeed * Time::deltaTime()));
    } else if (const Ref<Transform> from = waypoints().previous(); from && rotationMode == RotationMode::Interpolate) {
        const float leg = Distance(from->position(), to.position());
        // Progress is the share of the leg already covered: with 1 of 4 units left, 1 - 1 / 4 =
        // 0.75. A leg without length counts as complete, which avoids a division by zero. Without
        // a previous waypoint, the rotation is left as it is.
        transform().rotation(Nlerp(from->rotation(), to.rotation(), leg > 0 ? 1 - distance / leg : 1));
    }
}

} // namespace VORDANE::Trellwick
