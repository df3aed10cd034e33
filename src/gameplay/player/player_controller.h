#pragma once

#include "gameplay/player/player.h"

namespace VORDANE::Trellwick {

/// What content can do to the hero that an event passes, such as the one who collected a heart.
class PlayerController : public Component {
public:
    static void Declare(Declaration<PlayerController>& type);

    void AddHealth(Player& player, int amount = 1) { player.health().Increase(amount); }
};

} // namespace VORDANE::Trellwick
