#pragma once

#include "gameplay/player/player.h"
#include "gameplay/player/player_state_manager.h"

namespace VORDANE::Trellwick {

/// Sliding along a rail. The entity finds the rail; this state only rides it.
class RailGrindPlayerState : public PlayerState {
protected:
    void OnEnter(Player& player) override;
    void OnExit(Player& player) override;
    void OnStep(Player& player) override;

private:
    /// The nearest place on the rail, in world space; `t` runs from 0 to 1 along it.
    struct RailPoint {
        Vec3 point;
        Vec3 forward;
        Vec3 upward;
        float t;
    };

    RailPoint Evaluate(const Player& player);
    void HandleDeceleration(Player& player);
    void HandleDash(Player& player);
    void UpdatePosition(Player& player, Vec3 point, Vec3 upward);
    void Rotate(Player& player, Vec3 forward, Vec3 upward);
    void ResetRotation(Player& player) { player.StandUpright(); }
    float GetDistanceToRail(const Player& player);

    static constexpr int k_splineResolution = 128;

    bool m_backwards = false; ///< Against the spline's own direction.
    float m_speed = 0;
    float m_lastDahTime = 0; ///< Kept from one grind to the next.
};

} // namespace VORDANE::Trellwick
