/*
 * Turns the frame by the shortest arc towards a new up, and adds each capped turn to the rotation
 * so far, which carries the heading along.
 */
#include "engine/camera/follow_frame.h"

namespace engine {

void FollowFrame::Follow(Vec3 up, std::optional<float> deltaTime, float pace)
{
    if (!deltaTime) {
        m_rotation = ShortestArc(k_up, up);
        return;
    }
    const Vec3 from = this->up();
    const float angle = Angle(from, up);
    // At full pace, a frame of 0.02 s allows 8 * 0.02 * 60 = 9.6 degrees.
    const float most = k_upTurnPerFrame * pace * *deltaTime * 60;
    Quat turn = ShortestArc(from, up);
    if (angle > most)
        turn = Slerp(k_noRotation, turn, most / angle);
    m_rotation = glm::normalize(turn * m_rotation);
}

} // namespace engine
