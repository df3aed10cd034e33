#pragma once

#include "fuzz/fuzz_target.h"
#include "gameplay/game/binary_slot.h"
#include "gameplay/game/date_text.h"

namespace fuzz {

using namespace VORDANE::Trellwick;

/// Whatever a reader accepts can be shown on a card, and saved again in either form.
inline void RequireUsable(const GameData& data)
{
    data.TotalCoins();
    FormatLocalDate(ParseDate(data.createdAt), "MM/dd/y hh:mm");
    for (const LevelData& level : data.levels) {
        Require(level.stars.size() == GameLevel::StarsPerLevel);
        GameLevel::FormattedTime(level.time);
    }

    Require(ReadBinarySlot(WriteBinarySlot(data)) == data);
    // Not the dates: JSON replaces bytes that are not UTF-8.
    const std::optional<GameData> again = GameData::FromJson(data.ToJson());
    Require(again && again->retries == data.retries && again->levels == data.levels);
}

} // namespace fuzz
