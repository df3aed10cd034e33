#pragma once

#include "gameplay/player/player.h"
#include "gameplay/player/player_state_manager.h"

namespace VORDANE::Trellwick {

/// A dive forward that lands as a belly slide, and ends with a hop.
class AirDivePlayerState : public PlayerState {
protected:
    void OnEnter(Player& player) override;
    void OnStep(Player& player) override;
    void OnContact(Player& player, Collider& other) override;

private:
    void Slide(Player& player);
};

} // namespace VORDANE::Trellwick
