#pragma once

#include "gameplay/game/game_data.h"

namespace VORDANE::Trellwick {

/// The coins that can be spent: those of the first level in a save slot. Each change is made to the slot as it is
/// stored at that moment, so that no holder of an older copy undoes what another has saved.
class Wallet {
public:
    explicit Wallet(int slot) : m_slot(slot) {}

    /// The slot's record. An empty slot is given a new game first.
    GameData Open() const;
    /// 0 for an empty slot.
    int coins() const;
    /// Of all the slot's levels, as the displays show it; "000" for an empty slot.
    std::string TotalText(std::string_view pattern) const;

    // Each gives the record as it was saved; or nothing, and then the coins are as they were. An empty slot, or one
    // without levels, has no wallet.
    std::optional<GameData> Add(int amount) const;
    std::optional<GameData> Spend(int amount) const;

    /// Coins have gone in or out since the program started: the stored count is a balance now, not a best score.
    bool inUse() const;
    /// For when the slot is emptied.
    void Forget() const;

private:
    std::optional<GameData> Change(std::int64_t amount, int leastBalance) const;

    int m_slot;
};

} // namespace VORDANE::Trellwick
