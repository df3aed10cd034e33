#pragma once

#include "engine/math/rotation.h"

#include <optional>

namespace engine {

/// The follow body's own frame: the world turned so that its up is the subject's, carried along as that up turns.
///
/// Each frame the up turns by the shortest arc towards the subject's, so a heading given in the world's frame is
/// carried round a gravity world with the subject and stays behind its back (parallel transport). Where gravity turns
/// the subject at once, the frame follows at a bounded rate, so that the view does not swing in one frame.
class FollowFrame {
public:
    /// Degrees the up turns in a sixtieth of a second, at most. With an 11 m arm that moves the camera about 1.5 m.
    static constexpr float k_upTurnPerFrame = 8;

    /// Turns towards `up`, at `pace` (0 to 1) of the most; without a frame time, straight onto it from the world's
    /// frame.
    void Follow(Vec3 up, std::optional<float> deltaTime, float pace = 1);

    /// From the world's frame to this one.
    Quat rotation() const { return m_rotation; }
    Vec3 up() const { return m_rotation * k_up; }

private:
    Quat m_rotation = k_noRotation;
};

} // namespace engine
