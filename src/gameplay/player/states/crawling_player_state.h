/*
 * Crouches the hero on entry and undoes that on exit, so the steps need not restore the pose
 * themselves.
 */
#pragma once

#include "gameplay/player/player.h"
#include "gameplay/player/player_state_manager.h"

namespace VORDANE::Trellwick {

/// Moving while crouched.
class CrawlingPlayerState : public PlayerState {
protected:
    void OnEnter(Player& player) override;
    void OnExit(Player& player) override;
    void OnStep(Player& player) override;
};

} // namespace VORDANE::Trellwick
