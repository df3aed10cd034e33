#include "gameplay/enemy/enemy_animator.h"

#include "engine/content/declaration.h"

namespace VORDANE::Trellwick {

void EnemyAnimator::Declare(Declaration<EnemyAnimator>& type)
{
    type.Requires<Enemy>();
    type.Setting("animator", &EnemyAnimator::animator).Required();

    type.Heading("Parameters Names");
    type.Setting("stateName", &EnemyAnimator::stateName);
    type.Setting("lastStateName", &EnemyAnimator::lastStateName);
    type.Setting("lateralSpeedName", &EnemyAnimator::lateralSpeedName);
    type.Setting("verticalSpeedName", &EnemyAnimator::verticalSpeedName);
    type.Setting("healthName", &EnemyAnimator::healthName);
    type.Setting("isGroundedName", &EnemyAnimator::isGroundedName);
    type.Setting("onStateChangedName", &EnemyAnimator::onStateChangedName);
}
REGISTER_TYPE(EnemyAnimator);

void EnemyAnimator::OnFirstFrame()
{
    InitializeEnemy();
    InitializeParametersHash();
    InitializeAnimatorTriggers();
}

void EnemyAnimator::InitializeParametersHash()
{
    m_stateHash = Animator::Id(stateName);
    m_lastStateHash = Animator::Id(lastStateName);
    m_lateralSpeedHash = Animator::Id(lateralSpeedName);
    m_verticalSpeedHash = Animator::Id(verticalSpeedName);
    m_healthHash = Animator::Id(healthName);
    m_isGroundedHash = Animator::Id(isGroundedName);
    m_onStateChangedHash = Animator::Id(onStateChangedName);
}

void EnemyAnimator::InitializeAnimatorTriggers()
{
    m_enemy->states().events.onChange.AddListener(*this, [this] { animator->SetTrigger(m_onStateChangedHash); });
}

void EnemyAnimator::OnAfterFrame()
{
    const Enemy& enemy = *m_enemy;
    animator->SetInteger(m_stateHash, enemy.states().index());
    animator->SetInteger(m_lastStateHash, enemy.states().lastIndex());
    animator->SetFloat(m_lateralSpeedHash, Length(enemy.lateralVelocity()));
    animator->SetFloat(m_verticalSpeedHash, enemy.verticalVelocity().y);
    animator->SetInteger(m_healthHash, enemy.health().current());
    animator->SetBool(m_isGroundedHash, enemy.isGrounded());
}

} // namespace VORDANE::Trellwick
