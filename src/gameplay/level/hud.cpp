/*
 * Writes the state of the running level into the texts and star images of the heads-up display.
 * Nothing is bound until the score reports that it has loaded; from then on retries, health and
 * stars are rewritten by their own change events. Coins have no such event here: the stored total
 * is read on a refresh, and pickups are added to the displayed number between refreshes. The time
 * is polled by a routine of its own.
 */
#include "gameplay/level/hud.h"

#include "engine/content/declaration.h"
#include "gameplay/core/clamped_sum.h"
#include "gameplay/core/number_format.h"
#include "gameplay/game/wallet.h"
#include "gameplay/widgets/star_images.h"

#include <charconv>

namespace VORDANE::Trellwick {

void HUD::Declare(Declaration<HUD>& type)
{
    type.Setting("retriesFormat", &HUD::retriesFormat);
    type.Setting("coinsFormat", &HUD::coinsFormat);
    type.Setting("healthFormat", &HUD::healthFormat);
    type.Setting("retries", &HUD::retries).Required();
    type.Setting("coins", &HUD::coins).Required();
    type.Setting("health", &HUD::health).Required();
    type.Setting("timer", &HUD::timer).Required();
    type.Setting("starsImages", &HUD::starsImages);
    type.Setting("minutesSeparator", &HUD::minutesSeparator);
    type.Setting("secondsSeparator", &HUD::secondsSeparator);
    type.Setting("saveIndex", &HUD::saveIndex);
    type.Call("Refresh", &HUD::Refresh);
    type.Call("UpdateCoinsRuntime", &HUD::UpdateCoinsRuntime);
}
REGISTER_TYPE(HUD);

void HUD::OnCreate()
{
    m_game = Game::instance();
    m_score = LevelScore::instance();
    m_player = FindComponent<Player>();
    // The other listeners wait for this event, as Bind ends in a Refresh that reads the score's
    // stars.
    m_score->OnScoreLoaded.AddListener(*this, &HUD::Bind);
}

void HUD::Bind()
{
    m_score->OnStarsSet.AddListener(*this, &HUD::UpdateStars);
    m_game->OnRetriesSet.AddListener(*this, &HUD::UpdateRetries);
    m_player->health().onChange.AddListener(*this, &HUD::UpdateHealth);
    Refresh();
}

void HUD::Refresh()
{
    UpdateCoins(0);
    UpdateRetries(m_game->retries());
    UpdateHealth();
    UpdateStars(m_score->stars());
}

// The displayed text itself is the running total. With "007" shown and 5 to add, 7 is parsed and
// 12 is formatted.
void HUD::UpdateCoinsRuntime(int amountToAdd)
{
    const std::string& text = coins->text;
    const char* end = text.data() + text.size();
    int shown = 0;
    // Text that is not a number to its last character counts as 0. Without this, "12x" would leave
    // 12 in shown.
    if (std::from_chars(text.data(), end, shown).ptr != end)
        shown = 0;
    coins->text = FormatNumber(ClampedSum(shown, amountToAdd), coinsFormat);
}

void HUD::UpdateCoins(int)
{
    // Reads the slot's total anew, which replaces whatever UpdateCoinsRuntime had added to the
    // text.
    coins->text = Wallet(saveIndex).TotalText(coinsFormat);
}

void HUD::UpdateRetries(int value)
{
    retries->text = FormatNumber(value, retriesFormat);
}

void HUD::UpdateHealth()
{
    health->text = FormatNumber(m_player->health().current(), healthFormat);
}

void HUD::UpdateStars(const std::vector<bool>& value)
{
    ShowStars(starsImages, value);
}

void HUD::UpdateTimer()
{
    timer->text = GameLevel::FormattedTime(m_score->time(), minutesSeparator, secondsSeparator);
}

Routine HUD::TimerRoutine()
{
    while (true) {
        UpdateTimer();
        co_await Seconds(timerRefreshRate);
    }
}

} // namespace VORDANE::Trellwick
