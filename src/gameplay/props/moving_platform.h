#pragma once

#include "gameplay/core/waypoint_manager.h"
#include "gameplay/entity/platform.h"

namespace VORDANE::Trellwick {

/// Travels its waypoints at a steady speed.
class MovingPlatform : public Platform {
public:
    static void Declare(Declaration<MovingPlatform>& type);

    enum class RotationMode {
        Interpolate, ///< In step with its progress along the leg.
        LookAt       ///< At `lookAtSpeed`.
    };

    float speed = 3;
    bool rotateToWaypoint = false; ///< Takes on each waypoint's rotation.
    RotationMode rotationMode = RotationMode::Interpolate;
    float lookAtSpeed = 360; ///< Degrees a second.

    WaypointManager& waypoints() const { return *m_waypoints; }

    void PlatformUpdate() override;

protected:
    void OnCreate() override;

    virtual void HandleWaypoints();
    /// `distance` is what is left of the leg.
    virtual void HandleRotation(float distance);

private:
    static constexpr float k_minDistance = 0.001f; ///< So near, it has arrived.

    Ref<WaypointManager> m_waypoints;
};

} // namespace VORDANE::Trellwick
