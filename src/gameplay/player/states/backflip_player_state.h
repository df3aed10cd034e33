#pragma once

#include "gameplay/player/player.h"
#include "gameplay/player/player_state_manager.h"

namespace VORDANE::Trellwick {

/// The highest jump. No other air move can begin until it has peaked.
class BackflipPlayerState : public PlayerState {
protected:
    void OnEnter(Player& player) override;
    void OnStep(Player& player) override;
    void OnContact(Player& player, Collider& other) override;
};

} // namespace VORDANE::Trellwick
