/*
 * Changes scenes in a routine spread over many frames: it shows the loading screen, waits, loads
 * while copying the progress each frame, waits again and hides the screen. Load turns requests
 * away while m_isLoading is set, whereas Reload starts the routine directly.
 */
#include "gameplay/game/game_loader.h"

#include "engine/content/declaration.h"
#include "engine/content/scene_loader.h"

namespace VORDANE::Trellwick {

void GameLoader::Declare(Declaration<GameLoader>& type)
{
    type.Setting("OnLoadStart", &GameLoader::OnLoadStart);
    type.Setting("OnLoadFinish", &GameLoader::OnLoadFinish);
    type.Setting("loadingScreen", &GameLoader::loadingScreen).Required();
    type.Heading("Minimum Time");
    type.Setting("startDelay", &GameLoader::startDelay);
    type.Setting("finishDelay", &GameLoader::finishDelay);
    type.Property("isLoading", &GameLoader::isLoading);
    type.Property("loadingProgress", &GameLoader::loadingProgress);
    type.Property("currentScene", &GameLoader::currentScene);
    type.Call("Reload", &GameLoader::Reload);
    type.Call("Load", &GameLoader::Load);
}
REGISTER_TYPE(GameLoader);

std::string GameLoader::currentScene() const
{
    return Service<SceneLoader>().activeName();
}

void GameLoader::Load(const std::string& scene)
{
    if (!m_isLoading && scene != currentScene())
        StartRoutine(LoadRoutine(scene));
}

// The name is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first wait.
Routine GameLoader::LoadRoutine(std::string scene)
{
    OnLoadStart.Invoke();
    m_isLoading = true;
    loadingScreen->SetActive(true);
    loadingScreen->Show();
    co_await Seconds(startDelay);

    const std::shared_ptr<const SceneLoad> load = Service<SceneLoader>().Load(scene);
    while (!load->done) {
        m_loadingProgress = load->progress;
        co_await NextFrame();
    }
    m_loadingProgress = 1;
    // A failed load skips only this delay. The flag must still be cleared and the screen hidden,
    // or Load would refuse every later request.
    if (!load->failed)
        co_await Seconds(finishDelay);

    m_isLoading = false;
    loadingScreen->Hide();
    OnLoadFinish.Invoke();
}

} // namespace VORDANE::Trellwick
