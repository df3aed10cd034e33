#include "engine/physics/placement.h"

#include "engine/scene/transform.h"

namespace engine {

Placement::Placement(Vec3 origin, Quat rotation, Vec3 worldScale)
    : position(origin), axes(glm::mat3_cast(glm::normalize(glm::dquat(rotation)))), scale(worldScale)
{
    // A float cannot hold a quarter turn exactly, and a box laid on its side must still have a level top.
    constexpr double k_roundingNoise = 2.5e-7;
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            if (std::abs(axes[column][row]) < k_roundingNoise)
                axes[column][row] = 0;
}

Placement::Placement(const Transform& transform)
    : Placement(transform.position(), transform.rotation(), transform.lossyScale())
{
}

} // namespace engine
