#pragma once

#include "gameplay/core/singleton.h"
#include "gameplay/game/date_text.h"
#include "gameplay/game/game_data.h"

namespace VORDANE::Trellwick {

/// What lasts from scene to scene: the levels with their results, the retries, and which slot they are saved in.
class Game : public Singleton<Game> {
public:
    static void Declare(Declaration<Game>& type);

    EventList<int> OnRetriesSet;
    EventList<> OnSavingRequested;
    int initialRetries = 3;
    std::vector<GameLevel> levels; ///< In the order of play.

    int retries() const { return m_retries; }
    void retries(int value);

    /// Takes over a record, and saves into slot `index` from now on.
    virtual void LoadState(int index, const GameData& data);
    virtual std::vector<LevelData> LevelsData() const;
    /// Null in a scene that is no level.
    virtual GameLevel* GetCurrentLevel();
    /// -1 in a scene that is no level.
    virtual int GetCurrentLevelIndex() const;
    virtual int GetTotalStars() const;
    /// Folds the game into what its slot holds. False when that could not be written.
    virtual bool RequestSaving();
    // Neither opens a level that asks for stars.
    virtual void UnlockLevelBySceneName(const std::string& sceneName);
    virtual void UnlockNextLevel();
    virtual GameData ToData() const;

protected:
    void OnCreate() override;

private:
    int IndexOfScene(const std::string& scene) const;
    void Unlock(int index);
    GameData FoldedInto(GameData stored) const;

    int m_retries = 0;
    int m_dataIndex = 0;
    Date m_createdAt = k_minimumDate;
    Date m_updatedAt = k_minimumDate;
};

} // namespace VORDANE::Trellwick
