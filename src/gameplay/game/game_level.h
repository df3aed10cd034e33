#pragma once

#include "engine/graphics/texture.h"
#include "gameplay/core/vocabulary.h"

namespace VORDANE::Trellwick {

struct LevelData;

/// One level of the game's list: what the menus show of it, its lock and its best results.
class GameLevel {
public:
    static void Declare(Declaration<GameLevel>& type);

    static constexpr int StarsPerLevel = 3;

    std::string name;
    std::string scene;
    std::string description;
    Ref<Texture> image;
    bool locked = false;
    int requiredStars = 0;

    int coins = 0;
    float time = 0; ///< Seconds; 0 until the level has been finished.
    std::vector<bool> stars = std::vector<bool>(StarsPerLevel);

    virtual ~GameLevel() = default;

    virtual int CollectedStarsCount() const;
    virtual void LoadState(const LevelData& data);
    virtual LevelData ToData() const;

    /// 75.456 seconds are 1'15"45.
    static std::string FormattedTime(float time, std::string_view minutesSeparator = "'",
                                     std::string_view secondsSeparator = "\"");
};

} // namespace VORDANE::Trellwick
