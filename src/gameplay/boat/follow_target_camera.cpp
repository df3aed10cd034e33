/*
 * Splits the following between two callbacks that share m_pose: the physics step moves the last
 * stepped pose part of the way to the target, and the frame callback shows the result on the
 * transform.
 */
#include "gameplay/boat/follow_target_camera.h"

#include "engine/content/declaration.h"
#include "engine/math/scalar.h"

namespace Brimvolt {

void FollowTargetCamera::Declare(Declaration<FollowTargetCamera>& type)
{
    type.Setting("Target", &FollowTargetCamera::Target);
    type.Setting("PositionFolowForce", &FollowTargetCamera::PositionFolowForce).Range(0);
    type.Setting("RotationFolowForce", &FollowTargetCamera::RotationFolowForce).Range(0);
}
REGISTER_TYPE(FollowTargetCamera);

void FollowTargetCamera::OnPhysicsStep()
{
    if (!Target)
        return;

    Vec3 heading = Target->forward();
    // Without y the camera stays level. A target that points straight up or down leaves nothing to
    // normalise, hence the fallback.
    heading.y = 0;
    heading = IsNearlyZero(heading) ? k_forward : Normalized(heading);

    const float step = Time::deltaTime();
    const SteppedPose::Pose last = m_pose.Last(transform());
    // With a force of 5 and a step of 0.02 s the share is 0.1. The cap at 1 keeps a large force or
    // step from overshooting.
    m_pose.Step({glm::mix(last.position, Target->position(), Clamp01(PositionFolowForce * step)),
                 Slerp(last.rotation, LookRotation(heading), std::min(RotationFolowForce * step, 1.0f))});
}

void FollowTargetCamera::OnFrame()
{
    m_pose.Show(transform());
}

} // namespace Brimvolt
