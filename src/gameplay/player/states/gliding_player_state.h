#pragma once

#include "gameplay/player/player.h"
#include "gameplay/player/player_state_manager.h"

namespace VORDANE::Trellwick {

/// A slow descent, for as long as the button is held.
class GlidingPlayerState : public PlayerState {
protected:
    void OnEnter(Player& player) override;
    void OnExit(Player& player) override;
    void OnStep(Player& player) override;
    void OnContact(Player& player, Collider& other) override;

private:
    void HandleGlidingGravity(Player& player);
};

} // namespace VORDANE::Trellwick
