/*
 * Blends a transform between the poses of its last two physics steps, and starts afresh when
 * something else has moved it.
 */
#include "engine/scene/stepped_pose.h"

#include "engine/scene/time.h"

namespace engine {

SteppedPose::Pose SteppedPose::Last(const Transform& transform)
{
    const Pose now{transform.position(), transform.rotation()};
    if (!m_known || now.position != m_shown.position || now.rotation != m_shown.rotation) {
        m_before = m_after = m_shown = now;
        m_known = true;
    }
    return m_after;
}

void SteppedPose::Step(Pose pose)
{
    m_before = m_after;
    m_after = pose;
}

void SteppedPose::Show(Transform& transform)
{
    if (!m_known)
        return;
    const float share = Time::stepShare();
    transform.SetPositionAndRotation(glm::mix(m_before.position, m_after.position, share),
                                     Slerp(m_before.rotation, m_after.rotation, share));
    // Read back instead of copied from the blend: setting a pose under a parent rounds, and Last
    // would take the difference for a move.
    m_shown = {transform.position(), transform.rotation()};
}

} // namespace engine
