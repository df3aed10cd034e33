/*
 * Copies a level's lock and best results to and from LevelData, the form a slot stores. Name,
 * scene, description, image and required stars are not part of that form, so loading a state
 * leaves them as declared.
 */
#include "gameplay/game/game_level.h"

#include "engine/content/declaration.h"
#include "gameplay/game/game_data.h"

namespace VORDANE::Trellwick {

void GameLevel::Declare(Declaration<GameLevel>& type)
{
    type.Heading("General Settings");
    type.Setting("name", &GameLevel::name);
    type.Setting("scene", &GameLevel::scene);
    type.Setting("description", &GameLevel::description);
    type.Setting("image", &GameLevel::image);
    type.Heading("Locking Settings");
    type.Setting("locked", &GameLevel::locked)
        .Tooltip("This level will be inaccessible from the level selection unless manually unlocked from code.");
    // Not bounded: 0 and below all mean that the level asks for no stars.
    type.Setting("requiredStars", &GameLevel::requiredStars)
        .Tooltip("If greater than 0, this property overrides the 'locked' flag and makes the level inaccessible if the "
                 "total stars is not enough.");
    type.Property("coins", &GameLevel::coins);
    type.Property("time", &GameLevel::time);
    type.Property("stars", &GameLevel::stars);
}

int GameLevel::CollectedStarsCount() const
{
    return static_cast<int>(std::ranges::count(stars, true));
}

void GameLevel::LoadState(const LevelData& data)
{
    locked = data.locked;
    coins = data.coins;
    time = data.time;
    stars = data.stars;
    stars.resize(StarsPerLevel);
}

LevelData GameLevel::ToData() const
{
    // The values follow the order in which LevelData declares its members, so reordering those
    // means changing this line.
    return {locked, coins, time, stars};
}

std::string GameLevel::FormattedTime(float time, std::string_view minutesSeparator, std::string_view secondsSeparator)
{
    // Each part is floored first, because the format would round: 59.9 seconds would otherwise
    // show 1 minute and 60 seconds. For 75.456 the parts are 1, 15 and 45, the last from 7545.6
    // modulo 100.
    return fmt::format("{:.0f}{}{:02.0f}{}{:02.0f}", std::floor(time / 60), minutesSeparator,
                       std::floor(std::fmod(time, 60.0f)), secondsSeparator, std::floor(std::fmod(time * 100, 100.0f)));
}

} // namespace VORDANE::Trellwick
