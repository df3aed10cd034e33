#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/game/level_score.h"
#include "gameplay/player/player.h"

namespace VORDANE::Trellwick {

/// Shows the retries, hit points, stars and time. Its coins are those of a whole save slot, not of this run.
class HUD : public Component {
public:
    static void Declare(Declaration<HUD>& type);

    static constexpr float timerRefreshRate = 0.1f; ///< Seconds.

    std::string retriesFormat = "00";
    std::string coinsFormat = "000";
    std::string healthFormat = "0";
    Ref<Text> retries;
    Ref<Text> coins;
    Ref<Text> health;
    Ref<Text> timer;
    std::vector<Ref<Image>> starsImages;
    std::string minutesSeparator = "'";
    std::string secondsSeparator = "\"";
    int saveIndex = 0;

    virtual void Refresh();
    /// Adds to the number shown, and to nothing else.
    void UpdateCoinsRuntime(int amountToAdd);

protected:
    virtual void UpdateCoins(int);
    virtual void UpdateRetries(int value);
    virtual void UpdateHealth();
    virtual void UpdateStars(const std::vector<bool>& value);
    virtual void UpdateTimer();
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(TimerRoutine()); }

private:
    void Bind();
    Routine TimerRoutine();

    Ref<Game> m_game;
    Ref<LevelScore> m_score;
    Ref<Player> m_player;
};

} // namespace VORDANE::Trellwick
