#pragma once

#include "gameplay/game/game_level.h"

#include <optional>

namespace VORDANE::Trellwick {

/// What a slot stores of one level.
struct LevelData {
    static void Declare(Declaration<LevelData>& type);

    bool locked = false;
    int coins = 0;  ///< The best run's. The first level's are also the wallet.
    float time = 0; ///< Seconds; 0 means none.
    std::vector<bool> stars = std::vector<bool>(GameLevel::StarsPerLevel);

    int CollectedStars() const { return static_cast<int>(std::ranges::count(stars, true)); }
    /// Takes from `other` whatever is better there: the time, the coins, each star, an open lock.
    void KeepBestOf(const LevelData& other);

    bool operator==(const LevelData&) const = default;
};

/// A saved game.
class GameData {
public:
    static void Declare(Declaration<GameData>& type);

    int retries = 0;
    std::vector<LevelData> levels;
    std::string createdAt; ///< Both are written by DateText.
    std::string updatedAt;

    virtual ~GameData() = default;

    /// A new game, with the locks that the game's levels have now.
    static GameData Create();
    /// Empty when the text does not hold a record.
    static std::optional<GameData> FromJson(std::string_view json);

    virtual int TotalStars() const;
    virtual int TotalCoins() const;
    virtual std::string ToJson() const;

    bool operator==(const GameData&) const = default;
};

} // namespace VORDANE::Trellwick
