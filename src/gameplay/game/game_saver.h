#pragma once

#include "gameplay/core/singleton.h"
#include "gameplay/game/game_data.h"

namespace VORDANE::Trellwick {

/// Keeps saved games in numbered slots. Every call goes to storage, and none loses what is there: a slot is replaced
/// whole or not at all, and a damaged one is moved to a name ending in ".damaged" and then reads as empty. One that
/// cannot be read at the moment reads as empty too, but stays, and no save replaces it for the rest of the run.
class GameSaver : public Singleton<GameSaver> {
public:
    static void Declare(Declaration<GameSaver>& type);

    enum class Mode { Binary, JSON, PlayerPrefs };

    static constexpr int TotalSlots = 5;

    Mode mode = Mode::Binary;
    std::string fileName = "save";
    std::string binaryFileExtension = "data";

    /// False, with an error logged and the slot as it was, when it cannot be written.
    virtual bool Save(const GameData& data, int index);
    /// The last save failed: what was won since then is not kept.
    bool failing() const { return m_failing; }
    /// The slot holds something that could not be read in this run; it reads as empty, but no save replaces it.
    bool IsUnreadable(int index) const;
    virtual std::optional<GameData> Load(int index);
    virtual void Delete(int index);
    virtual std::vector<std::optional<GameData>> LoadList();

protected:
    virtual bool SaveBinary(const GameData& data, int index);
    virtual std::optional<GameData> LoadBinary(int index);
    virtual bool SaveJSON(const GameData& data, int index);
    virtual std::optional<GameData> LoadJSON(int index);
    virtual void DeleteFile(int index);
    virtual bool SavePlayerPrefs(const GameData& data, int index);
    virtual std::optional<GameData> LoadPlayerPrefs(int index);
    virtual void DeletePlayerPrefs(int index);
    virtual std::string GetFilePath(int index) const;

private:
    bool m_failing = false;
};

} // namespace VORDANE::Trellwick
