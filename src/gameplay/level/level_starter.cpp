/*
 * Switches the player's controller and inputs off at the start of a level, and on again after
 * enablePlayerDelay.
 */
#include "gameplay/level/level_starter.h"

#include "engine/content/declaration.h"
#include "gameplay/game/level_score.h"
#include "gameplay/level/level_control.h"

namespace VORDANE::Trellwick {

void LevelStarter::Declare(Declaration<LevelStarter>& type)
{
    type.Setting("OnStart", &LevelStarter::OnStart);
    type.Setting("enablePlayerDelay", &LevelStarter::enablePlayerDelay);
}
REGISTER_TYPE(LevelStarter);

Routine LevelStarter::Routine()
{
    const Ref<Player> player = Level::instance()->player();
    player->controller().enabled(false);
    player->inputs().enabled(false);
    co_await Seconds(enablePlayerDelay);

    LevelScore::instance()->stopTime = false;
    player->controller().enabled(true);
    GiveControl();
    // Raised last, so that listeners find the clock running, pausing allowed and the player under
    // control.
    OnStart.Invoke();
}

} // namespace VORDANE::Trellwick
