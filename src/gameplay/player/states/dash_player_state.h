#pragma once

#include "gameplay/player/player.h"
#include "gameplay/player/player_state_manager.h"

namespace VORDANE::Trellwick {

/// A burst straight ahead, without gravity or steering.
class DashPlayerState : public PlayerState {
protected:
    void OnEnter(Player& player) override;
    void OnExit(Player& player) override;
    void OnStep(Player& player) override;
    void OnContact(Player& player, Collider& other) override;
};

} // namespace VORDANE::Trellwick
