/*
 * Hands the level name "Level0" to the shared GameLoader when LoadFunc is called, and keeps no
 * state itself.
 */
#include "gameplay/features/loading_manager.h"

#include "engine/content/declaration.h"
#include "gameplay/game/game_loader.h"

void LoadingManager::Declare(Declaration<LoadingManager>& type)
{
    type.Call("LoadFunc", &LoadingManager::LoadFunc);
}
REGISTER_TYPE(LoadingManager);

void LoadingManager::LoadFunc()
{
    VORDANE::Trellwick::GameLoader::instance()->Load("Level0");
}
