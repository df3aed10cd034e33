#pragma once

#include "gameplay/player/player.h"
#include "gameplay/player/player_state_manager.h"

namespace VORDANE::Trellwick {

/// The spin attack, with a hop when it begins in the air.
class SpinPlayerState : public PlayerState {
protected:
    void OnEnter(Player& player) override;
    void OnStep(Player& player) override;
};

} // namespace VORDANE::Trellwick
