#pragma once

#include "gameplay/core/singleton.h"
#include "gameplay/widgets/ui_animator.h"

namespace VORDANE::Trellwick {

/// Changes scenes behind a loading screen. Both must be on or below the object that survives the change.
class GameLoader : public Singleton<GameLoader> {
public:
    static void Declare(Declaration<GameLoader>& type);

    EventList<> OnLoadStart;
    EventList<> OnLoadFinish;
    Ref<UIAnimator> loadingScreen;
    float startDelay = 1;  ///< Seconds between showing the screen and loading.
    float finishDelay = 1; ///< Seconds between loading and hiding it.

    bool isLoading() const { return m_isLoading; }
    float loadingProgress() const { return m_loadingProgress; }
    std::string currentScene() const;

    /// Even while another load runs.
    virtual void Reload() { StartRoutine(LoadRoutine(currentScene())); }
    /// Ignored while a load runs, and for the current scene.
    virtual void Load(const std::string& scene);

protected:
    virtual Routine LoadRoutine(std::string scene);

    bool m_isLoading = false;
    float m_loadingProgress = 0;
};

} // namespace VORDANE::Trellwick
