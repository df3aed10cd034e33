/*
 * Counts the time, coins and stars of a run and writes them to the game's level only in
 * Consolidate. The first frame finds the level and copies its stars, so a run begins with those
 * already won. In a scene that is no level the counting still works, but Consolidate does nothing.
 */
#include "gameplay/game/level_score.h"

#include "engine/content/declaration.h"

namespace VORDANE::Trellwick {

void LevelScore::Declare(Declaration<LevelScore>& type)
{
    type.Setting("OnCoinsSet", &LevelScore::OnCoinsSet);
    type.Setting("OnStarsSet", &LevelScore::OnStarsSet);
    type.Setting("OnScoreLoaded", &LevelScore::OnScoreLoaded);
    type.Property("time", &LevelScore::time);
    type.Property("stopTime", &LevelScore::stopTime);
    type.Property("coins", &LevelScore::coins, &LevelScore::coins);
    type.Property("stars", &LevelScore::stars);
    type.Call("ResetScore", &LevelScore::ResetScore);
    type.Call("CollectStar", &LevelScore::CollectStar);
    type.Call("Consolidate", &LevelScore::Consolidate);
}
REGISTER_TYPE(LevelScore);

void LevelScore::OnFirstFrame()
{
    m_game = Game::instance();
    m_level = m_game ? m_game->GetCurrentLevelIndex() : -1;
    if (level())
        m_stars = level()->stars;
    OnScoreLoaded.Invoke();
}

void LevelScore::OnFrame()
{
    if (!stopTime)
        m_time += Time::deltaTime();
}

void LevelScore::coins(int value)
{
    m_coins = value;
    OnCoinsSet.Invoke(value);
}

void LevelScore::ResetScore()
{
    m_time = 0;
    coins(0);
    // Back to the recorded stars rather than to none: those of this run are dropped, those of
    // earlier runs stay.
    if (level())
        m_stars = level()->stars;
}

void LevelScore::CollectStar(int index)
{
    if (index < 0 || index >= std::ssize(m_stars))
        return;
    m_stars[index] = true;
    OnStarsSet.Invoke(m_stars);
}

void LevelScore::Consolidate()
{
    GameLevel* record = level();
    if (!record)
        return;
    // A recorded 0 means no time yet: a first run of 90 is taken, a later 80 replaces it, and 95
    // is ignored.
    if (record->time == 0 || record->time > m_time)
        record->time = m_time;
    record->coins = std::max(record->coins, m_coins);
    // Assigning is enough, because m_stars began as a copy of the record's and CollectStar only
    // ever adds to it.
    record->stars = m_stars;
    m_game->RequestSaving();
}

} // namespace VORDANE::Trellwick
