/*
 * Keeps the running game's retries and levels, and moves them to and from a numbered save slot.
 * LoadState takes a slot's contents and remembers its index; RequestSaving reads that slot again,
 * folds this game's state into it and writes the result back. Levels are matched with stored ones
 * by position and with scenes by name. The object survives scene loads, so its state carries on
 * from one scene to the next.
 */
#include "gameplay/game/game.h"

#include "engine/content/declaration.h"
#include "gameplay/game/game_loader.h"
#include "gameplay/game/game_saver.h"
#include "gameplay/game/wallet.h"

namespace VORDANE::Trellwick {

void Game::Declare(Declaration<Game>& type)
{
    type.Setting("OnRetriesSet", &Game::OnRetriesSet);
    type.Setting("OnSavingRequested", &Game::OnSavingRequested);
    type.Setting("initialRetries", &Game::initialRetries);
    type.Setting("levels", &Game::levels);
    type.Property("retries", &Game::retries, &Game::retries);
    type.Call("LoadState", &Game::LoadState);
    type.Call("RequestSaving", &Game::RequestSaving);
    type.Call("UnlockLevelBySceneName", &Game::UnlockLevelBySceneName);
    type.Call("UnlockNextLevel", &Game::UnlockNextLevel);
}
REGISTER_TYPE(Game);

void Game::OnCreate()
{
    Singleton::OnCreate();
    // Goes through the setter, so OnRetriesSet fires with the starting value too.
    retries(initialRetries);
    object().SurviveSceneLoads();
}

void Game::retries(int value)
{
    // Stored before the event, so a listener that asks for the retries gets the new value.
    m_retries = value;
    OnRetriesSet.Invoke(value);
}

void Game::LoadState(int index, const GameData& data)
{
    m_dataIndex = index;
    // Set directly, so loading does not fire OnRetriesSet.
    m_retries = data.retries;
    m_createdAt = ParseDate(data.createdAt);
    m_updatedAt = ParseDate(data.updatedAt);
    // Stops at the shorter list: levels that the slot does not have keep their present state.
    for (std::size_t i = 0; i < std::min(levels.size(), data.levels.size()); ++i)
        levels[i].LoadState(data.levels[i]);
}

std::vector<LevelData> Game::LevelsData() const
{
    std::vector<LevelData> data;
    for (const GameLevel& level : levels)
        data.push_back(level.ToData());
    return data;
}

GameLevel* Game::GetCurrentLevel()
{
    const int index = GetCurrentLevelIndex();
    return index < 0 ? nullptr : &levels[index];
}

int Game::GetCurrentLevelIndex() const
{
    // Gives -1 when the current scene belongs to no level.
    return IndexOfScene(GameLoader::instance()->currentScene());
}

int Game::GetTotalStars() const
{
    int total = 0;
    for (const GameLevel& level : levels)
        total += level.CollectedStarsCount();
    return total;
}

bool Game::RequestSaving()
{
    GameSaver& saver = *GameSaver::instance();
    const std::optional<GameData> stored = saver.Load(m_dataIndex);
    // An empty slot gets this game's state whole; otherwise the two are merged, so that progress
    // found only in the slot is kept.
    const bool saved = saver.Save(stored ? FoldedInto(*stored) : ToData(), m_dataIndex);
    // Fires whether or not the save worked; only the return value tells which.
    OnSavingRequested.Invoke();
    return saved;
}

void Game::UnlockLevelBySceneName(const std::string& sceneName)
{
    Unlock(IndexOfScene(sceneName));
}

void Game::UnlockNextLevel()
{
    Unlock(GetCurrentLevelIndex() + 1);
}

GameData Game::ToData() const
{
    GameData data;
    data.retries = m_retries;
    data.levels = LevelsData();
    data.createdAt = DateText(m_createdAt);
    // The moment of the call, not the date that was loaded.
    data.updatedAt = DateText(Now());
    return data;
}

int Game::IndexOfScene(const std::string& scene) const
{
    const auto level = std::ranges::find(levels, scene, &GameLevel::scene);
    return level == levels.end() ? -1 : static_cast<int>(level - levels.begin());
}

void Game::Unlock(int index)
{
    // An index past the last level is ignored, and a level that asks for stars is not opened this
    // way.
    if (index >= 0 && index < std::ssize(levels) && levels[index].requiredStars <= 0)
        levels[index].locked = false;
}

// The slot may know more than this game does: it may never have been loaded, and the wallet writes to it directly.
GameData Game::FoldedInto(GameData stored) const
{
    // The slot's createdAt is left as it is, and so are its levels beyond this game's list.
    const GameData own = ToData();
    stored.retries = own.retries;
    stored.updatedAt = own.updatedAt;
    for (std::size_t i = 0; i < own.levels.size(); ++i) {
        // Each append lengthens the slot by one, so the test holds again for the next level: with
        // 2 stored and 4 own, levels 2 and 3 are both added.
        if (i == stored.levels.size()) {
            stored.levels.push_back(own.levels[i]);
            continue;
        }
        LevelData level = own.levels[i];
        // With the wallet in use, the first level's coins in the slot are the current sum. This
        // game's own figure gives way before the merge, so both sides agree on it.
        if (i == 0 && Wallet(m_dataIndex).inUse())
            level.coins = stored.levels[i].coins;
        stored.levels[i].KeepBestOf(level);
    }
    return stored;
}

} // namespace VORDANE::Trellwick
