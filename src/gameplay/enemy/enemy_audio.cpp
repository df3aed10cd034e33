#include "gameplay/enemy/enemy_audio.h"

#include "engine/content/declaration.h"

namespace VORDANE::Trellwick {

void EnemyAudio::Declare(Declaration<EnemyAudio>& type)
{
    type.Requires<Enemy>();
    type.Heading("Effects");
    type.Setting("death", &EnemyAudio::death);
}
REGISTER_TYPE(EnemyAudio);

void EnemyAudio::OnFirstFrame()
{
    InitializeEnemy();
    InitializeAudio();
    InitializeCallbacks();
}

void EnemyAudio::InitializeCallbacks()
{
    m_enemy->enemyEvents.OnDie.AddListener(*this, [this] { m_audio->PlayOneShot(death); });
}

} // namespace VORDANE::Trellwick
