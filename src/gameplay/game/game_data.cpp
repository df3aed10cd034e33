/*
 * Turns a saved game into JSON and back, and merges two results of the same level. Reading looks
 * its keys up by hand, so a key renamed in Declare must be renamed there too. A record is read
 * whole or not at all: one bad level rejects the entire text, while missing dates are tolerated.
 */
#include "gameplay/game/game_data.h"

#include "engine/content/declaration.h"
#include "engine/content/json.h"
#include "gameplay/core/clamped_sum.h"
#include "gameplay/game/game.h"

namespace VORDANE::Trellwick {
namespace {

std::optional<LevelData> ReadLevel(const Value& value)
{
    const Value* locked = value.Find("locked");
    const Value* coins = value.Find("coins");
    const Value* time = value.Find("time");
    const Value* stars = value.Find("stars");
    if (!locked || !locked->AsBool() || !coins || !coins->AsInt() || !time || !time->AsNumber() || !stars ||
        !stars->AsList())
        return std::nullopt;

    LevelData level{*locked->AsBool(), *coins->AsInt(), static_cast<float>(*time->AsNumber()), {}};
    // Tested after the cast to float, because a number such as 1e300 is beyond that type's range.
    if (!std::isfinite(level.time))
        return std::nullopt;
    for (const Value& star : *stars->AsList()) {
        if (!star.AsBool())
            return std::nullopt;
        level.stars.push_back(*star.AsBool());
    }
    // Brings the list to three entries: {true} becomes {true, false, false}, and anything past the
    // third is dropped.
    level.stars.resize(GameLevel::StarsPerLevel);
    return level;
}

std::string TextOrNothing(const Value* value)
{
    return value && value->AsText() ? *value->AsText() : std::string();
}

} // namespace

void LevelData::Declare(Declaration<LevelData>& type)
{
    type.Setting("locked", &LevelData::locked);
    type.Setting("coins", &LevelData::coins);
    type.Setting("time", &LevelData::time);
    type.Setting("stars", &LevelData::stars);
}

// Each field is merged on its own, so the result can pair the coins of one run with the time of
// another. Merging the same record again changes nothing.
void LevelData::KeepBestOf(const LevelData& other)
{
    locked = locked && other.locked;
    coins = std::max(coins, other.coins);
    // 0 stands for no time and must not win as the smallest: 0 with 80 gives 80, 80 with 0 stays
    // 80, and 80 with 75 gives 75.
    if (time == 0 || (other.time != 0 && other.time < time))
        time = other.time;
    for (std::size_t i = 0; i < std::min(stars.size(), other.stars.size()); ++i)
        stars[i] = stars[i] || other.stars[i];
}

// This is also the stored JSON form, key for key.
void GameData::Declare(Declaration<GameData>& type)
{
    type.Setting("retries", &GameData::retries);
    type.Setting("levels", &GameData::levels);
    type.Setting("createdAt", &GameData::createdAt);
    type.Setting("updatedAt", &GameData::updatedAt);
}

GameData GameData::Create()
{
    const Game& game = *Game::instance();
    GameData data;
    data.retries = game.initialRetries;
    data.createdAt = DateText(Now());
    data.updatedAt = DateText(Now()); // A second reading of the clock, which may have moved on.
    // Only the lock is copied. Coins, time and stars keep their defaults, even when the game's
    // levels already hold results.
    for (const GameLevel& level : game.levels)
        data.levels.push_back({.locked = level.locked});
    return data;
}

std::optional<GameData> GameData::FromJson(std::string_view json)
{
    std::string error;
    // Text that cannot be parsed is replaced by a default Value, so the check below covers it
    // together with a record that lacks retries or levels.
    const Value root = ParseJson(json, error).value_or(Value());
    const Value* retries = root.Find("retries");
    const Value* levels = root.Find("levels");
    if (!retries || !retries->AsInt() || !levels || !levels->AsList())
        return std::nullopt;

    GameData data;
    data.retries = *retries->AsInt();
    data.createdAt = TextOrNothing(root.Find("createdAt"));
    data.updatedAt = TextOrNothing(root.Find("updatedAt"));
    for (const Value& entry : *levels->AsList()) {
        const std::optional<LevelData> level = ReadLevel(entry);
        if (!level)
            return std::nullopt;
        data.levels.push_back(*level);
    }
    return data;
}

int GameData::TotalStars() const
{
    int total = 0;
    for (const LevelData& level : levels)
        total += level.CollectedStars();
    return total;
}

int GameData::TotalCoins() const
{
    // Summed in 64 bits, since two levels of 2,000,000,000 coins would already overflow an int.
    // The 0 adds nothing; the call is there to bring the sum back to int.
    std::int64_t total = 0;
    for (const LevelData& level : levels)
        total += level.coins;
    return ClampedSum(total, 0);
}

std::string GameData::ToJson() const
{
    return engine::ToJson(WriteValue(*this));
}

} // namespace VORDANE::Trellwick
