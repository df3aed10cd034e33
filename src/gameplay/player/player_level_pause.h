#pragma once

#include "gameplay/game/level_pauser.h"
#include "gameplay/player/player.h"

namespace VORDANE::Trellwick {

/// Pauses and resumes the level at the hero's "Pause" input.
class PlayerLevelPause : public Component {
public:
    static void Declare(Declaration<PlayerLevelPause>& type);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Ref<Player> m_player;
    Ref<LevelPauser> m_pauser; ///< Empty in a scene that cannot be paused.
};

} // namespace VORDANE::Trellwick
