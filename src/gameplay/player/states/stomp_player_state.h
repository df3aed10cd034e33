/*
 * Holds the timers and flags that carry a stomp from one step to the next; they are meaningful
 * only after OnEnter has cleared them.
 */
#pragma once

#include "gameplay/player/player.h"
#include "gameplay/player/player_state_manager.h"

namespace VORDANE::Trellwick {

/// The ground pound: hover, slam, wait, hop.
class StompPlayerState : public PlayerState {
protected:
    void OnEnter(Player& player) override;
    void OnExit(Player& player) override;
    void OnStep(Player& player) override;

private:
    void Hover(Player& player);
    void WaitOnGround(Player& player);

    float m_airTimer = 0;
    float m_groundTimer = 0;
    bool m_falling = false;
    // Set at the first grounded step, so that the landing event is not raised again during the
    // wait.
    bool m_landed = false;
};

} // namespace VORDANE::Trellwick
