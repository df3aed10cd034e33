/*
 * Passes calls wired in a scene on to the Game and GameLoader singletons. Both are looked up on
 * each call and used without a null check, so they must exist by then.
 */
#include "gameplay/game/game_controller.h"

#include "engine/content/declaration.h"
#include "gameplay/core/clamped_sum.h"
#include "gameplay/game/game.h"
#include "gameplay/game/game_loader.h"

namespace VORDANE::Trellwick {

void GameController::Declare(Declaration<GameController>& type)
{
    type.Call("AddRetries", &GameController::AddRetries);
    type.Call("LoadScene", &GameController::LoadScene);
}
REGISTER_TYPE(GameController);

void GameController::AddRetries(int amount)
{
    Game& game = *Game::instance();
    game.retries(ClampedSum(game.retries(), amount));
}

void GameController::LoadScene(const std::string& scene)
{
    GameLoader::instance()->Load(scene);
}

} // namespace VORDANE::Trellwick
