#pragma once

#include "engine/animation/animator.h"
#include "gameplay/enemy/enemy.h"

namespace VORDANE::Trellwick {

/// Tells the model's animator what the enemy is doing. States go by their position in the enemy's list.
class EnemyAnimator : public Component {
public:
    static void Declare(Declaration<EnemyAnimator>& type);

    Ref<Animator> animator;

    // The names of its parameters, read once.
    std::string stateName = "State";
    std::string lastStateName = "Last State";
    std::string lateralSpeedName = "Lateral Speed";
    std::string verticalSpeedName = "Vertical Speed";
    std::string healthName = "Health";
    std::string isGroundedName = "Is Grounded";
    std::string onStateChangedName = "On State Changed";

protected:
    void OnFirstFrame() override;
    void OnAfterFrame() override;

    virtual void InitializeEnemy() { m_enemy = GetComponent<Enemy>(); }
    virtual void InitializeParametersHash();
    virtual void InitializeAnimatorTriggers();

private:
    AnimatorId m_stateHash{};
    AnimatorId m_lastStateHash{};
    AnimatorId m_lateralSpeedHash{};
    AnimatorId m_verticalSpeedHash{};
    AnimatorId m_healthHash{};
    AnimatorId m_isGroundedHash{};
    AnimatorId m_onStateChangedHash{};
    Ref<Enemy> m_enemy;
};

} // namespace VORDANE::Trellwick
