/*
 * Switches the pause on and off through Pause(bool), which drops a repeated request and leaves the
 * change to the two protected methods. State, time scale and screen change before the event is
 * raised, so listeners find the pause already in effect. Resuming sets the time scale to 1,
 * whatever it was before.
 */
#include "gameplay/game/level_pauser.h"

#include "engine/content/declaration.h"

namespace VORDANE::Trellwick {

void LevelPauser::Declare(Declaration<LevelPauser>& type)
{
    type.Setting("OnPause", &LevelPauser::OnPause);
    type.Setting("OnUnpause", &LevelPauser::OnUnpause);
    type.Setting("pauseScreen", &LevelPauser::pauseScreen);
    type.Property("canPause", &LevelPauser::canPause);
    type.Property("paused", &LevelPauser::paused);
    type.Property("lastToggleTime", &LevelPauser::lastToggleTime);
    // The lambda selects the overload that takes a bool; the bare method name would be ambiguous.
    type.Call("Pause", [](LevelPauser& self, bool value) { self.Pause(value); });
}
REGISTER_TYPE(LevelPauser);

void LevelPauser::Pause(bool value)
{
    if (m_paused == value)
        return;
    if (m_paused)
        Unpause();
    else
        Pause();
    m_lastToggleTime = Time::unscaledTime();
}

void LevelPauser::Pause()
{
    if (!canPause)
        return;
    m_paused = true;
    Time::timeScale(0);
    if (pauseScreen) {
        pauseScreen->SetActive(true);
        pauseScreen->Show();
    }
    OnPause.Invoke();
}

void LevelPauser::Unpause()
{
    m_paused = false;
    Time::timeScale(1);
    if (pauseScreen)
        pauseScreen->Hide();
    OnUnpause.Invoke();
}

} // namespace VORDANE::Trellwick
