#pragma once

#include "engine/camera/camera_brain.h"
#include "engine/camera/follow_body.h"
#include "engine/camera/virtual_camera.h"
#include "engine/graphics/camera.h"
#include "gameplay/player/player.h"

namespace VORDANE::Trellwick {

/// Moves the target that the hero's camera follows: exactly across the hero's up, and lazily along it, so that steps
/// and ripples do not shake the view. Whoever turns the target turns the view.
class PlayerCamera : public Component {
public:
    static void Declare(Declaration<PlayerCamera>& type);

    Ref<Player> player; ///< Without one, the first in the scene.
    float maxDistance = 15;
    float heightOffset = 1; ///< From the hero's standing centre to the point followed.
    float verticalUpDeadZone = 0.15f;
    float verticalDownDeadZone = 0.15f;
    float maxVerticalSpeed = 10;
    float maxAirVerticalSpeed = 100;
    Ref<Transform> m_target;

    bool freeze = false;

    Ref<Transform> Target() const { return m_target; }

    /// Snaps the target to the hero and the camera to the target, even while frozen.
    void Reset();

protected:
    void OnFirstFrame() override;
    void OnAfterFrame() override;

private:
    void InitializeComponents();
    void InitializeFollower() { m_target->position(player->transform().position()); }
    void InitializeCamera();

    /// The point above the hero that the target goes after; while it swims, no lower than where it floats at the
    /// surface, so that a dip under on the way in does not take the camera under.
    Vec3 followPoint() const;
    /// Units from the hero's centre up to the surface of the water that it is in, or nothing out of the water.
    std::optional<float> belowSurface() const;
    /// Notes whether the hero dives: from a press of the dive in the water until it is back at the surface.
    void NoteDive();
    /// The states that are followed as if on the ground.
    bool VerticalFollowingStates() const;
    /// How much of the gap along the hero's up to close in this frame.
    float VerticalStep(float gap) const;
    void HandleOffset();
    void MoveTarget();

    /// Units below the surface within which a diver's centre is back at it: left alone it floats with its centre there.
    static constexpr float k_backAtSurface = 0.3f;

    float m_cameraDistance = 0;
    bool m_diving = false;
    Vec3 m_cameraTargetPosition;
    Ref<Camera> m_camera;
    Ref<VirtualCamera> m_virtualCamera;
    Ref<FollowBody> m_cameraBody;
    Ref<CameraBrain> m_brain;
};

} // namespace VORDANE::Trellwick
