#pragma once

#include "gameplay/core/singleton.h"
#include "gameplay/game/game.h"

namespace VORDANE::Trellwick {

/// The time, coins and stars of the run being played. Nothing of it outlasts the scene unless it is consolidated.
class LevelScore : public Singleton<LevelScore> {
public:
    static void Declare(Declaration<LevelScore>& type);

    EventList<int> OnCoinsSet;
    EventList<std::vector<bool>> OnStarsSet;
    EventList<> OnScoreLoaded; ///< Once the stars of earlier runs are known.

    bool stopTime = true;

    float time() const { return m_time; }
    int coins() const { return m_coins; }
    void coins(int value);
    std::vector<bool> stars() const { return m_stars; }

    virtual void ResetScore();
    /// An index that names no star is ignored.
    virtual void CollectStar(int index);
    /// Folds the run into the level's record, and saves the game.
    virtual void Consolidate();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

    float m_time = 0;

private:
    GameLevel* level() const { return m_game && m_level >= 0 ? &m_game->levels.at(m_level) : nullptr; }

    int m_coins = 0;
    std::vector<bool> m_stars = std::vector<bool>(GameLevel::StarsPerLevel);
    Ref<Game> m_game;
    int m_level = -1; ///< In the game's list.
};

} // namespace VORDANE::Trellwick
