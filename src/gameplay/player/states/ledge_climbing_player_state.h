#pragma once

#include "gameplay/player/player.h"
#include "gameplay/player/player_state_manager.h"

namespace VORDANE::Trellwick {

/// The capsule rises by its height and then advances by its width, while the model climbs in place.
class LedgeClimbingPlayerState : public PlayerState {
protected:
    void OnEnter(Player& player) override;
    void OnExit(Player& player) override;
    void OnStep(Player& player) override;
    void OnContact(Player& player, Collider& other) override;

private:
    Ref<SceneObject> m_skinClimbSlot; ///< Holds the model, and rides the ledge if that moves.
    Ref<Platform> m_slotCarrier;
};

} // namespace VORDANE::Trellwick
