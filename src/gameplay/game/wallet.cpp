/*
 * Keeps a slot's money in the coins of its first level, loading the slot again for each question
 * or change. A change counts only once it is saved; an empty result means that it was not. The
 * marks for slots in use live in a shared service, so they outlast the Wallet object that set
 * them.
 */
#include "gameplay/game/wallet.h"

#include "gameplay/core/clamped_sum.h"
#include "gameplay/core/number_format.h"
#include "gameplay/game/game_saver.h"

#include <set>

namespace VORDANE::Trellwick {
namespace {

struct WalletsInUse {
    std::set<int> slots;
};

} // namespace

GameData Wallet::Open() const
{
    if (const std::optional<GameData> stored = GameSaver::instance()->Load(m_slot))
        return *stored;
    const GameData fresh = GameData::Create();
    // The new game is returned even if this save fails; GameSaver::failing then reports it.
    GameSaver::instance()->Save(fresh, m_slot);
    return fresh;
}

int Wallet::coins() const
{
    const std::optional<GameData> data = GameSaver::instance()->Load(m_slot);
    return data && !data->levels.empty() ? data->levels.front().coins : 0;
}

std::string Wallet::TotalText(std::string_view pattern) const
{
    const std::optional<GameData> data = GameSaver::instance()->Load(m_slot);
    return data ? FormatNumber(data->TotalCoins(), pattern) : "000";
}

std::optional<GameData> Wallet::Add(int amount) const
{
    // The lowest int as the least balance lets any balance through.
    return Change(amount, std::numeric_limits<int>::min());
}

std::optional<GameData> Wallet::Spend(int amount) const
{
    // Widened before the sign is changed, since the lowest int has no positive counterpart. With
    // 50 coins, spending 50 leaves 0, while 51 is refused.
    return Change(-std::int64_t{amount}, amount);
}

bool Wallet::inUse() const
{
    return Service<WalletsInUse>().slots.contains(m_slot);
}

void Wallet::Forget() const
{
    Service<WalletsInUse>().slots.erase(m_slot);
}

std::optional<GameData> Wallet::Change(std::int64_t amount, int leastBalance) const
{
    std::optional<GameData> data = GameSaver::instance()->Load(m_slot);
    if (!data || data->levels.empty() || data->levels.front().coins < leastBalance)
        return std::nullopt;

    data->levels.front().coins = ClampedSum(data->levels.front().coins, amount);
    if (!GameSaver::instance()->Save(*data, m_slot))
        return std::nullopt;
    Service<WalletsInUse>().slots.insert(m_slot);
    return data;
}

} // namespace VORDANE::Trellwick
