#pragma once

#include "gameplay/player/player.h"
#include "gameplay/player/player_state_manager.h"

namespace VORDANE::Trellwick {

/// Swimming. Left alone it floats up until its centre is at the surface, and only there can it jump out.
class SwimPlayerState : public PlayerState {
protected:
    void OnEnter(Player& player) override;
    void OnExit(Player& player) override;
    void OnStep(Player& player) override;
    void OnContact(Player& player, Collider& other) override;

private:
    bool IsUnderWater(const Player& player);
    void HandleWaterRotation(Player& player);
    void HandleLateralSwim(Player& player);
    void HandleSwimUpward(Player& player);
    void HandleSwimDownward(Player& player);
    void HandleVerticalSwim(Player& player, float acceleration, float topSpeed, bool upwards);
    void HandleWaterUpwardForce(Player& player);
    void HandleVerticalDeceleration(Player& player);
    void ClampVerticalVelocity(Player& player);
    void HandleWaterJump(Player& player);
};

} // namespace VORDANE::Trellwick
