#pragma once

#include "engine/animation/animator.h"
#include "gameplay/core/vocabulary.h"

/// The button that is tapped for money: it plays its effects and asks the scene's Point for the reward.
class Tap_Coin : public Component {
public:
    static void Declare(Declaration<Tap_Coin>& type);

    Ref<SceneObject> Text; ///< Carries the animator of the tap's text.
    Ref<Animator> KlorEffect;
    Ref<Animator> BgEffect;
    bool on = false; ///< Flips with every tap, so that the text's animation alternates.

    void CoinAnim();
};
