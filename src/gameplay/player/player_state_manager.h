#pragma once

#include "gameplay/entity/entity_state_manager.h"

namespace VORDANE::Trellwick {

class Player;

class PlayerState : public EntityState<Player> {};

class PlayerStateManager : public EntityStateManager<Player> {
public:
    static void Declare(Declaration<PlayerStateManager>& type);

    /// Full class names. The hero begins in the first, and cannot enter a state that is not listed.
    std::vector<std::string> states;

protected:
    PlayerState::List GetStateList() override { return PlayerState::CreateListFromStringArray(states); }
};

} // namespace VORDANE::Trellwick
