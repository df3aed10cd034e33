#pragma once

#include "engine/camera/arm_probe.h"

#include <array>
#include <optional>

namespace engine {

/// The way that the follow point has come by, as a short list of its recent places. That way is free, since the
/// subject went along it: where scenery closes between the camera and its arm, as a tunnel's mouth behind the subject,
/// the camera goes along the trail, through the opening that the subject used, rather than search round the obstacle.
class FollowTrail {
public:
    /// Notes the follow point's place, once it is far enough from the last one noted.
    void Note(Vec3 point);
    void Clear() { m_count = 0; }
    /// The next place to make for from `from`: the newest one that a camera can go straight to.
    std::optional<Vec3> Next(Vec3 from, const ArmProbe& probe) const;

private:
    static constexpr int k_length = 24;
    static constexpr float k_spacing = 0.5f; ///< Units between places noted.

    std::array<Vec3, k_length> m_places{};
    int m_newest = 0;
    int m_count = 0;
};

} // namespace engine
