/*
 * Gives scene objects a single component to call, and hands each request to the singleton that
 * carries it out: finisher, respawner, score or pauser. Coins are the exception, as they may go to
 * three places: the score, the wallet of the save slot and the number on the display. The record
 * in data is loaded on the first frame and renewed after each successful deposit.
 */
#include "gameplay/level/level_controller.h"

#include "engine/content/declaration.h"
#include "gameplay/core/clamped_sum.h"
#include "gameplay/game/level_pauser.h"
#include "gameplay/game/wallet.h"
#include "gameplay/level/level_finisher.h"
#include "gameplay/level/level_respawner.h"

namespace VORDANE::Trellwick {

void LevelController::Declare(Declaration<LevelController>& type)
{
    type.Setting("saveIndex", &LevelController::saveIndex);
    type.Property("data", &LevelController::data);
    type.Call("Finish", &LevelController::Finish);
    type.Call("Exit", &LevelController::Exit);
    type.Call("Menu", &LevelController::Menu);
    type.Call("Respawn", &LevelController::Respawn);
    type.Call("Restart", &LevelController::Restart);
    type.Call("AddCoins", &LevelController::AddCoins);
    type.Call("CollectStar", &LevelController::CollectStar);
    type.Call("ConsolidateScore", &LevelController::ConsolidateScore);
    type.Call("Pause", &LevelController::Pause);
    type.Call("AddCoinsToFirstLevel", &LevelController::AddCoinsToFirstLevel);
}
REGISTER_TYPE(LevelController);

void LevelController::OnFirstFrame()
{
    // Open gives an empty slot a new game, so a level can be played without a visit to the save
    // menu.
    data = Wallet(saveIndex).Open();
}

void LevelController::Finish()
{
    LevelFinisher::instance()->Finish();
}

void LevelController::Exit()
{
    LevelFinisher::instance()->Exit();
}

void LevelController::Menu()
{
    LevelFinisher::instance()->Main();
}

void LevelController::Respawn(bool consumeRetries)
{
    LevelRespawner::instance()->Respawn(consumeRetries);
}

void LevelController::Restart()
{
    LevelRespawner::instance()->Restart();
}

void LevelController::CollectStar(int index)
{
    LevelScore::instance()->CollectStar(index);
}

void LevelController::ConsolidateScore()
{
    LevelScore::instance()->Consolidate();
}

void LevelController::Pause(bool value)
{
    LevelPauser::instance()->Pause(value);
}

void LevelController::AddCoins(int amount)
{
    LevelScore& score = *LevelScore::instance();
    score.coins(ClampedSum(score.coins(), amount));
    // The display was looked up in OnCreate. Without one, the coins count for the score alone.
    // With one, its own saveIndex has to name the same slot as this component's, or the number
    // shown belongs to another balance.
    if (m_hud) {
        AddCoinsToFirstLevel(amount);
        m_hud->UpdateCoinsRuntime(amount);
    }
}

void LevelController::AddCoinsToFirstLevel(int amount)
{
    // Until the first frame has loaded the record, nothing is banked.
    if (!data)
        return;
    // When the wallet returns nothing, the balance has not changed, so the earlier copy is kept.
    if (std::optional<GameData> saved = Wallet(saveIndex).Add(amount))
        data = std::move(saved);
}

} // namespace VORDANE::Trellwick
