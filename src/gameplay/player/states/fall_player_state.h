#pragma once

#include "gameplay/player/player.h"
#include "gameplay/player/player_state_manager.h"

namespace VORDANE::Trellwick {

/// In the air, rising or falling. Every air move can begin here.
class FallPlayerState : public PlayerState {
protected:
    void OnStep(Player& player) override;
    void OnContact(Player& player, Collider& other) override;
};

} // namespace VORDANE::Trellwick
