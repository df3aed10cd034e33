#pragma once

#include "gameplay/core/game_tags.h"
#include "gameplay/player/player.h"

namespace VORDANE::Trellwick {

/// The hero, if this is its own collider.
inline Ref<Player> PlayerOf(const Collider& collider)
{
    return collider.CompareTag(GameTags::Player) ? collider.GetComponent<Player>() : nullptr;
}

} // namespace VORDANE::Trellwick
