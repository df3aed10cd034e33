/*
 * Does its work in the step alone, with no setup or cleanup of its own.
 */
#pragma once

#include "gameplay/player/player.h"
#include "gameplay/player/player_state_manager.h"

namespace VORDANE::Trellwick {

/// Standing.
class IdlePlayerState : public PlayerState {
protected:
    void OnStep(Player& player) override;
};

} // namespace VORDANE::Trellwick
