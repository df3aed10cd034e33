#pragma once

#include "gameplay/player/player.h"

namespace VORDANE::Trellwick {

/// Repeats the hero's events, all but those of gliding and dashing, so that an object below it can have wiring of its
/// own.
class PlayerEventListener : public Component {
public:
    static void Declare(Declaration<PlayerEventListener>& type);

    Ref<Player> player; ///< Without one, the hero at or above its object.
    PlayerEvents events;

protected:
    void OnFirstFrame() override;

    virtual void InitializePlayer();
    virtual void InitializeCallbacks();
};

} // namespace VORDANE::Trellwick
