/*
 * Keeps the latest places in a ring, overwriting the oldest, and searches back from the newest for
 * one in clear reach.
 */
#include "engine/camera/follow_trail.h"

namespace engine {

void FollowTrail::Note(Vec3 point)
{
    if (m_count > 0 && Distance(point, m_places[m_newest]) < k_spacing)
        return;
    m_newest = (m_newest + 1) % k_length;
    m_places[m_newest] = point;
    m_count = std::min(m_count + 1, k_length);
}

std::optional<Vec3> FollowTrail::Next(Vec3 from, const ArmProbe& probe) const
{
    for (int age = 0; age < m_count; ++age) {
        // Adding the length keeps the index from going negative: newest 2 at age 5 gives 21.
        const Vec3 place = m_places[(m_newest - age + k_length) % k_length];
        const float length = Distance(from, place);
        if (length < k_minLength)
            return std::nullopt;
        if (probe.FreeLength(from, (place - from) / length, length) >= length && !probe.Overlaps(place))
            return place;
    }
    return std::nullopt;
}

} // namespace engine
