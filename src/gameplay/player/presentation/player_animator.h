#pragma once

#include "engine/animation/animator.h"
#include "gameplay/player/player.h"

#include <map>

namespace VORDANE::Trellwick {

/// Tells the model's animator what the hero is doing. States go by their position in the hero's list.
class PlayerAnimator : public Component {
public:
    static void Declare(Declaration<PlayerAnimator>& type);

    /// An animation that is cut to whenever the hero leaves a state.
    struct ForcedTransition {
        static void Declare(Declaration<ForcedTransition>& type);

        int fromStateId = 0;
        int animationLayer = 0;
        std::string toAnimationState;
    };

    Ref<Animator> animator; ///< The shop replaces it along with the model.

    // The names of its parameters, read once.
    std::string stateName = "State";
    std::string lastStateName = "Last State";
    std::string lateralSpeedName = "Lateral Speed";
    std::string verticalSpeedName = "Vertical Speed";
    std::string lateralAnimationSpeedName = "Lateral Animation Speed";
    std::string healthName = "Health";
    std::string jumpCounterName = "Jump Counter";
    std::string isGroundedName = "Is Grounded";
    std::string isHoldingName = "Is Holding";
    std::string onStateChangedName = "On State Changed";

    float minLateralAnimationSpeed = 0.5f;
    std::vector<ForcedTransition> forcedTransitions; ///< Of two for one state, the first counts.

protected:
    void OnFirstFrame() override;
    void OnAfterFrame() override;

private:
    struct Hashes {
        AnimatorId state, lastState, lateralSpeed, verticalSpeed, lateralAnimationSpeed;
        AnimatorId health, jumpCounter, isGrounded, isHolding, onStateChanged;
    };

    void PlayForcedTransition();

    Ref<Player> _player;
    std::map<int, ForcedTransition> _forcedTransitions;
    Hashes _hashes{};
};

} // namespace VORDANE::Trellwick
