#pragma once

#include "engine/audio/audio_source.h"
#include "gameplay/enemy/enemy.h"

namespace VORDANE::Trellwick {

/// An enemy's last word.
class EnemyAudio : public Component {
public:
    static void Declare(Declaration<EnemyAudio>& type);

    Ref<AudioClip> death;

protected:
    void OnFirstFrame() override;

    virtual void InitializeEnemy() { m_enemy = GetComponent<Enemy>(); }
    virtual void InitializeAudio() { m_audio = object().GetOrAddComponent<AudioSource>(); }
    virtual void InitializeCallbacks();

private:
    Ref<Enemy> m_enemy;
    Ref<AudioSource> m_audio;
};

} // namespace VORDANE::Trellwick
