#pragma once

#include "engine/scene/layer_mask.h"
#include "engine/scene/transform.h"

#include <optional>

namespace engine {

/// Keeps the virtual camera on its object behind the follow target, along that target's own back, so turning the
/// target swings the camera round it. Solid scenery in between draws the camera in at once; it eases out again.
class FollowBody : public Component {
public:
    static void Declare(Declaration<FollowBody>& type);

    float distance = 2;
    /// The room kept round the camera. Below the near plane's reach, walls are cut open; above a character's radius,
    /// the camera starts out touching the wall that the character leans on.
    float radius = 0.35f;
    float recoveryTime = 0.35f; ///< About how many seconds it takes to ease out.
    LayerMask obstacleLayers = LayerMask::Default();

    /// Where the camera goes. The colliders of `subject` are never in its way. Without a frame time nothing is eased.
    Vec3 Place(const Transform& target, const Transform* subject, std::optional<float> deltaTime);

private:
    float FreeDistance(Vec3 origin, Vec3 direction, float castRadius, const Transform* subject) const;

    float m_drawnIn = 0; ///< How far short of `distance` it is.
    float m_recoveryRate = 0;
};

} // namespace engine
