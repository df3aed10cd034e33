/*
 * Declares a walking state without fields, so nothing carries over from step to step except what
 * the player itself holds.
 */
#pragma once

#include "gameplay/player/player.h"
#include "gameplay/player/player_state_manager.h"

namespace VORDANE::Trellwick {

/// Walking and running.
class WalkPlayerState : public PlayerState {
protected:
    void OnStep(Player& player) override;
    void OnContact(Player& player, Collider& other) override;
};

} // namespace VORDANE::Trellwick
