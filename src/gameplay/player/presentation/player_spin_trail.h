#pragma once

#include "engine/graphics/trail.h"
#include "gameplay/player/player.h"

namespace VORDANE::Trellwick {

/// Moves its object into the hero's hand, and shows its trail while the hero spins.
class PlayerSpinTrail : public Component {
public:
    static void Declare(Declaration<PlayerSpinTrail>& type);

    Ref<Transform> hand;

protected:
    void OnFirstFrame() override;

    virtual void InitializeTrail();
    virtual void InitializeTransform();
    virtual void InitializePlayer();
    virtual void HandleActive();

    Ref<Player> m_player;
    Ref<Trail> m_trail;
};

} // namespace VORDANE::Trellwick
