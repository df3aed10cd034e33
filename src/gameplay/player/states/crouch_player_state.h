#pragma once

#include "gameplay/player/player.h"
#include "gameplay/player/player_state_manager.h"

namespace VORDANE::Trellwick {

/// Ducking, and sliding to a stop. A jump out of it is a backflip.
class CrouchPlayerState : public PlayerState {
protected:
    void OnEnter(Player& player) override;
    void OnExit(Player& player) override;
    void OnStep(Player& player) override;
};

} // namespace VORDANE::Trellwick
