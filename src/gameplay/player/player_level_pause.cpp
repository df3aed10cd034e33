#include "gameplay/player/player_level_pause.h"

#include "engine/content/declaration.h"

namespace VORDANE::Trellwick {

void PlayerLevelPause::Declare(Declaration<PlayerLevelPause>& type)
{
    type.Requires<Player>();
}
REGISTER_TYPE(PlayerLevelPause);

void PlayerLevelPause::OnFirstFrame()
{
    m_player = GetComponent<Player>();
    m_pauser = LevelPauser::instance();
}

void PlayerLevelPause::OnFrame()
{
    const bool pressed = m_player->inputs().GetPauseDown() || m_player->inputs().EscPressed();
    // The same press may already have worked a button of the pause screen.
    if (pressed && m_pauser && Time::unscaledTime() != m_pauser->lastToggleTime())
        m_pauser->Pause(!m_pauser->paused());
}

} // namespace VORDANE::Trellwick
