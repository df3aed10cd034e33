#include "gameplay/game/save_failure_notice.h"

#include "engine/content/declaration.h"
#include "engine/storage/preferences.h"
#include "gameplay/game/game_saver.h"

namespace VORDANE::Trellwick {

void SaveFailureNotice::Declare(Declaration<SaveFailureNotice>& type)
{
    type.Setting("notice", &SaveFailureNotice::notice).Required();
    type.Setting("seconds", &SaveFailureNotice::seconds).Range(0).Tooltip("Seconds of real time.");
}
REGISTER_TYPE(SaveFailureNotice);

void SaveFailureNotice::OnFrame()
{
    // The money, the gorillas bought and the crowns live in the preferences, the levels in the slots.
    const bool failing =
        (GameSaver::instance() && GameSaver::instance()->failing()) || Service<Preferences>().failing();
    if (failing && !m_wasFailing) {
        notice->active(true);
        m_hideAt = Time::unscaledTime() + seconds;
    } else if (notice->active() && Time::unscaledTime() >= m_hideAt) {
        notice->active(false);
    }
    m_wasFailing = failing;
}

} // namespace VORDANE::Trellwick
