#pragma once

#include "engine/scene/stepped_pose.h"
#include "gameplay/core/vocabulary.h"

namespace Brimvolt {

/// The outside camera: eases to its target's position and turns to look the way the target heads, once per physics
/// step, and is drawn between its last two steps in every frame, as the hull it follows is.
class FollowTargetCamera : public Component {
public:
    static void Declare(Declaration<FollowTargetCamera>& type);

    Ref<Transform> Target;
    float PositionFolowForce = 5; ///< Share of the way covered per second.
    float RotationFolowForce = 5;

private:
    void OnPhysicsStep() override;
    void OnFrame() override;

    SteppedPose m_pose;
};

} // namespace Brimvolt
