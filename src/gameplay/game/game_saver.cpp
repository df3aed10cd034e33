/*
 * Stores games in one of three forms chosen by the mode: a binary file, a JSON file or a
 * preference. The two file forms share their opening and replacing code and differ only in parser
 * and bytes. Every form reads the slot before writing it, so that a damaged record is put aside
 * first. Save also notes its outcome in m_failing, which SaveFailureNotice polls each frame;
 * loading leaves that flag alone.
 */
#include "gameplay/game/game_saver.h"

#include "engine/content/declaration.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "gameplay/game/binary_slot.h"
#include "gameplay/game/wallet.h"

namespace VORDANE::Trellwick {
namespace {

using Parser = std::optional<GameData> (*)(std::string_view);

// Empty data alone does not tell a caller whether a save may go ahead, so the second field says
// it.
struct SlotFile {
    std::optional<GameData> data;
    /// False for a damaged file that could not be moved. (The storage itself refuses to replace one that it could
    /// not read.)
    bool mayBeReplaced = true;
};

SlotFile OpenSlotFile(const std::string& path, Parser parse)
{
    std::string bytes;
    // Asked before the read, so that the error is logged for the first failure and not again on
    // each later load of the same path.
    const bool failedBefore = IsUnread(path);
    std::error_code error = ReadFile(path, bytes);
    if (IsMissing(error))
        return {};
    if (error) {
        // Only what was read whole can be judged damaged. This may be a good game, so it reads as empty but stays, and
        // the storage refuses every save over it for the rest of the run.
        if (!failedBefore)
            LogError("cannot read {}: {}; it stays as it is, and nothing is saved over it in this run", path,
                     error.message());
        return {};
    }
    if (std::optional<GameData> data = parse(bytes))
        return {std::move(data)};

    const std::filesystem::path aside = DamagedName(path);
    // From here on the error is that of the rename. It picks the wording of the warning and
    // decides whether the file may be written over.
    std::filesystem::rename(path, aside, error);
    LogWarning("{} holds no readable game; {}", path, error ? "it stays as it is" : "it is kept as " + aside.string());
    return {std::nullopt, !error};
}

bool ReplaceSlotFile(const std::string& path, Parser parse, std::string_view bytes)
{
    // Opening is needed for its side effect too: it moves a damaged file away before WriteFile
    // takes its place. If the move failed, nothing is written and NotSetAside supplies the error.
    const std::error_code error = OpenSlotFile(path, parse).mayBeReplaced ? WriteFile(path, bytes) : NotSetAside();
    if (error)
        LogError("cannot write {}: {}", path, error.message());
    return !error;
}

} // namespace

void GameSaver::Declare(Declaration<GameSaver>& type)
{
    type.Setting("mode", &GameSaver::mode);
    type.Setting("fileName", &GameSaver::fileName);
    type.Setting("binaryFileExtension", &GameSaver::binaryFileExtension);
    type.Call("Save", &GameSaver::Save);
    type.Call("Delete", &GameSaver::Delete);
}
REGISTER_TYPE(GameSaver);

// The flag is set anew by each save, so one success clears an earlier failure, even one in another
// slot.
bool GameSaver::Save(const GameData& data, int index)
{
    switch (mode) {
    case Mode::JSON:
        m_failing = !SaveJSON(data, index);
        break;
    case Mode::PlayerPrefs:
        m_failing = !SavePlayerPrefs(data, index);
        break;
    default:
        m_failing = !SaveBinary(data, index);
    }
    return !m_failing;
}

bool GameSaver::IsUnreadable(int index) const
{
    // Only the file modes are tracked by path, so the preferences mode always answers false.
    return mode != Mode::PlayerPrefs && IsUnread(GetFilePath(index));
}

std::optional<GameData> GameSaver::Load(int index)
{
    switch (mode) {
    case Mode::JSON:
        return LoadJSON(index);
    case Mode::PlayerPrefs:
        return LoadPlayerPrefs(index);
    default:
        return LoadBinary(index);
    }
}

void GameSaver::Delete(int index)
{
    if (mode == Mode::PlayerPrefs)
        DeletePlayerPrefs(index);
    else
        DeleteFile(index);
    // The wallet's mark is kept apart from the slot's contents. Left in place, it would make the
    // next game in this slot count as in use from the start.
    Wallet(index).Forget();
}

std::vector<std::optional<GameData>> GameSaver::LoadList()
{
    // The position in the list is the slot's index, so empty slots keep their place: with only
    // slot 2 filled, the third of the five entries holds a game. Loading can also move damaged
    // records aside.
    std::vector<std::optional<GameData>> list;
    for (int index = 0; index < TotalSlots; ++index)
        list.push_back(Load(index));
    return list;
}

bool GameSaver::SaveBinary(const GameData& data, int index)
{
    return ReplaceSlotFile(GetFilePath(index), ReadBinarySlot, WriteBinarySlot(data));
}

std::optional<GameData> GameSaver::LoadBinary(int index)
{
    return OpenSlotFile(GetFilePath(index), ReadBinarySlot).data;
}

bool GameSaver::SaveJSON(const GameData& data, int index)
{
    return ReplaceSlotFile(GetFilePath(index), GameData::FromJson, data.ToJson());
}

std::optional<GameData> GameSaver::LoadJSON(int index)
{
    return OpenSlotFile(GetFilePath(index), GameData::FromJson).data;
}

void GameSaver::DeleteFile(int index)
{
    std::error_code error;
    // A file that does not exist is no error here, so deleting an empty slot logs nothing.
    std::filesystem::remove(GetFilePath(index), error);
    if (error)
        LogError("cannot delete {}: {}", GetFilePath(index), error.message());
}

bool GameSaver::SavePlayerPrefs(const GameData& data, int index)
{
    Preferences& preferences = Service<Preferences>();
    const std::string key = std::to_string(index);
    // The old text is kept for the rollback only if it still parses. Loading has already moved a
    // damaged entry to another key, and then undoing the save means deleting this key again.
    const std::optional<std::string> old = LoadPlayerPrefs(index) ? preferences.GetText(key) : std::nullopt;

    preferences.SetText(key, data.ToJson());
    if (preferences.Save())
        return true;

    // Or a later write of the preferences would store what the caller was told had failed.
    if (old)
        preferences.SetText(key, *old);
    else
        preferences.Delete(key);
    return false;
}

std::optional<GameData> GameSaver::LoadPlayerPrefs(int index)
{
    Preferences& preferences = Service<Preferences>();
    const std::string key = std::to_string(index);
    if (!preferences.Has(key))
        return std::nullopt;
    // An entry that is not text is read as an integer and turned into digits, so that it too can
    // be set aside below instead of being lost.
    const std::string text = preferences.GetText(key).value_or(std::to_string(preferences.GetInt(key)));
    if (std::optional<GameData> data = GameData::FromJson(text))
        return data;

    std::string aside = key + ".damaged";
    // Searches for a free name, so that earlier damaged entries are not overwritten. For slot 0 it
    // tries "0.damaged", then "0.2.damaged", then "0.3.damaged".
    for (int number = 2; preferences.Has(aside); ++number)
        aside = fmt::format("{}.{}.damaged", key, number);
    preferences.SetText(aside, text);
    preferences.Delete(key);
    LogWarning("the preference \"{}\" holds no readable game; it is kept as \"{}\"", key, aside);
    return std::nullopt;
}

void GameSaver::DeletePlayerPrefs(int index)
{
    Service<Preferences>().Delete(std::to_string(index));
}

std::string GameSaver::GetFilePath(int index) const
{
    // With the default names, slot 2 is save_2.json in JSON mode and save_2.data in binary mode. A
    // game saved in one mode is therefore not found in the other.
    const std::string extension = mode == Mode::JSON ? "json" : binaryFileExtension;
    return Service<DataFolder>().path.string() + fmt::format("/{0}_{1}.{2}", fileName, index, extension);
}

} // namespace VORDANE::Trellwick
