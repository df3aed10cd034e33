#pragma once

#include "gameplay/player/player.h"
#include "gameplay/player/player_state_manager.h"

namespace VORDANE::Trellwick {

/// Climbing and circling a pole, at the distance at which it was grabbed.
class PoleClimbingPlayerState : public PlayerState {
protected:
    void OnEnter(Player& player) override;
    void OnExit(Player& player) override;
    void OnStep(Player& player) override;

private:
    void PlaceOnPole(Player& player, const Pole& pole, Vec3 toPole);

    static constexpr float k_poleOffset = 0.01f;

    float m_collisionRadius = 0; ///< From the pole's axis.
};

} // namespace VORDANE::Trellwick
