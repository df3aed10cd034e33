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

    /// A hero that is still kept low under a roof (`Player::Crouch`) has no room to stand, so a change to a standing
    /// ground state (from a hit's landing, a fall's, a swim's end) gives the crouch instead, which crawls on with
    /// input and stands up once out from under the roof.
    void Change(int to) override;
    using EntityStateManager<Player>::Change;

protected:
    PlayerState::List GetStateList() override { return PlayerState::CreateListFromStringArray(states); }
};

} // namespace VORDANE::Trellwick
