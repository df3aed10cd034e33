#pragma once

#include "engine/scene/transform.h"

namespace engine {

/// A pose that its owner works out once per physics step and shows in every frame between its last two steps, as
/// interpolated bodies are drawn; shown only on steps, it would stand still in some frames and leap in others.
class SteppedPose {
public:
    struct Pose {
        Vec3 position;
        Quat rotation = k_noRotation;
    };

    /// Where the last step left it. Where something else has moved the transform since it was shown, as a teleport,
    /// that is where it is now, and nothing is blended across the move.
    Pose Last(const Transform& transform);
    /// The next step's result, shown from the next frame on.
    void Step(Pose pose);
    /// Poses `transform` between the last two steps, by the share of a step that the frame has gone past the last.
    void Show(Transform& transform);

private:
    Pose m_before;
    Pose m_after;
    Pose m_shown;
    bool m_known = false;
};

} // namespace engine
