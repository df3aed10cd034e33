#pragma once

#include "gameplay/player/player.h"
#include "gameplay/player/player_state_manager.h"

namespace VORDANE::Trellwick {

/// Sliding down a wall with its back to it.
class WallDragPlayerState : public PlayerState {
protected:
    void OnEnter(Player& player) override;
    void OnExit(Player& player) override;
    void OnStep(Player& player) override;
};

} // namespace VORDANE::Trellwick
