#pragma once

#include "gameplay/player/player.h"
#include "gameplay/player/player_state_manager.h"

namespace VORDANE::Trellwick {

/// Skidding after the stick was reversed. A jump out of it is a backflip.
class BrakePlayerState : public PlayerState {
protected:
    void OnStep(Player& player) override;
};

} // namespace VORDANE::Trellwick
