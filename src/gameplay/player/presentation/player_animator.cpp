/*
 * Copies the player's state, speeds, health and flags into animator parameters after each frame,
 * and reacts at once when the state changes. The first frame turns the parameter names into ids
 * and the forced transitions into a table keyed by the state being left. From then on both are
 * only looked up, so later edits to the names or the list have no effect. A state change sets a
 * trigger and, if the table has an entry, plays its animation directly.
 */
#include "gameplay/player/presentation/player_animator.h"

#include "engine/content/declaration.h"

namespace VORDANE::Trellwick {

void PlayerAnimator::ForcedTransition::Declare(Declaration<ForcedTransition>& type)
{
    type.Setting("fromStateId", &ForcedTransition::fromStateId);
    type.Setting("animationLayer", &ForcedTransition::animationLayer);
    type.Setting("toAnimationState", &ForcedTransition::toAnimationState);
}

void PlayerAnimator::Declare(Declaration<PlayerAnimator>& type)
{
    type.Requires<Player>();
    type.Setting("animator", &PlayerAnimator::animator).Required();
    type.Setting("stateName", &PlayerAnimator::stateName);
    type.Setting("lastStateName", &PlayerAnimator::lastStateName);
    type.Setting("lateralSpeedName", &PlayerAnimator::lateralSpeedName);
    type.Setting("verticalSpeedName", &PlayerAnimator::verticalSpeedName);
    type.Setting("lateralAnimationSpeedName", &PlayerAnimator::lateralAnimationSpeedName);
    type.Setting("healthName", &PlayerAnimator::healthName);
    type.Setting("jumpCounterName", &PlayerAnimator::jumpCounterName);
    type.Setting("isGroundedName", &PlayerAnimator::isGroundedName);
    type.Setting("isHoldingName", &PlayerAnimator::isHoldingName);
    type.Setting("onStateChangedName", &PlayerAnimator::onStateChangedName);
    type.Setting("minLateralAnimationSpeed", &PlayerAnimator::minLateralAnimationSpeed);
    type.Setting("forcedTransitions", &PlayerAnimator::forcedTransitions);
}
REGISTER_TYPE(PlayerAnimator);

void PlayerAnimator::OnFirstFrame()
{
    _player = GetComponent<Player>();

    EventList<>& onChange = _player->states().events.onChange;
    onChange.AddListener(*this, &PlayerAnimator::PlayForcedTransition);
    // The lambda reads the animator and the ids when the event fires, not now. A replaced animator
    // therefore gets the trigger, and the ids may be filled in further down.
    onChange.AddListener(*this, [this] { animator->SetTrigger(_hashes.onStateChanged); });

    for (const ForcedTransition& transition : forcedTransitions)
        _forcedTransitions.try_emplace(transition.fromStateId, transition);

    // Designated initializers must follow the order in which the fields of Hashes are declared.
    _hashes = {
        .state = Animator::Id(stateName),
        .lastState = Animator::Id(lastStateName),
        .lateralSpeed = Animator::Id(lateralSpeedName),
        .verticalSpeed = Animator::Id(verticalSpeedName),
        .lateralAnimationSpeed = Animator::Id(lateralAnimationSpeedName),
        .health = Animator::Id(healthName),
        .jumpCounter = Animator::Id(jumpCounterName),
        .isGrounded = Animator::Id(isGroundedName),
        .isHolding = Animator::Id(isHoldingName),
        .onStateChanged = Animator::Id(onStateChangedName),
    };
}

void PlayerAnimator::PlayForcedTransition()
{
    // By the time of this event the lookup counts on lastIndex being the state just left. A state
    // without an entry plays nothing here and relies on the trigger alone.
    if (const auto found = _forcedTransitions.find(_player->states().lastIndex()); found != _forcedTransitions.end())
        animator->Play(found->second.toAnimationState, found->second.animationLayer);
}

void PlayerAnimator::OnAfterFrame()
{
    const Player& player = *_player;
    const float lateralSpeed = Length(player.lateralVelocity());
    const float topSpeed = player.tuning().topSpeed;
    // A top speed of zero would make this a division by zero, so the pace is then zero and the
    // minimum below applies.
    const float pace = topSpeed != 0 ? lateralSpeed / topSpeed : 0;

    animator->SetInteger(_hashes.state, player.states().index());
    animator->SetInteger(_hashes.lastState, player.states().lastIndex());
    animator->SetFloat(_hashes.lateralSpeed, lateralSpeed);
    animator->SetFloat(_hashes.verticalSpeed, player.verticalVelocity().y);
    // With a minimum of 0.5 and a top speed of 10, a speed of 3 gives 0.5 and a speed of 8 gives
    // 0.8. There is no upper limit: a speed of 12 gives 1.2.
    animator->SetFloat(_hashes.lateralAnimationSpeed, std::max(minLateralAnimationSpeed, pace));
    animator->SetInteger(_hashes.health, player.health().current());
    animator->SetInteger(_hashes.jumpCounter, player.jumpCounter());
    animator->SetBool(_hashes.isGrounded, player.isGrounded());
    animator->SetBool(_hashes.isHolding, player.holding());
}

} // namespace VORDANE::Trellwick
