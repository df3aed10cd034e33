#pragma once

#include "gameplay/player/player.h"
#include "gameplay/player/player_state_manager.h"

namespace VORDANE::Trellwick {

/// Hanging from a ledge, which it finds anew in every step and passes through meanwhile.
class LedgeHangingPlayerState : public PlayerState {
protected:
    void OnEnter(Player& player) override;
    void OnExit(Player& player) override;
    void OnStep(Player& player) override;

private:
    Routine ExitPlatformRoutine(Ref<Player> player);
    bool CanClimb(Player& player, const Hit& top, Vec3 earlierForward);

    /// Seconds after a drop or a jump for which it still rides the ledge and passes through it.
    static constexpr float k_exitPlatformDelay = 0.25f;

    bool m_keepPlatform = false; ///< The hang ended in a climb, which takes over both.
    Ref<Collider> m_ignoredLedge;
    RoutineHandle m_exitPlatformRoutine;
};

} // namespace VORDANE::Trellwick
