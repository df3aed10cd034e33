#pragma once

#include "gameplay/game/game_data.h"

// A saved game as an MS-NRBF stream: a header, then records that each define one object and refer to others by number.

namespace VORDANE::Trellwick {

std::string WriteBinarySlot(const GameData& data);

/// Empty unless the bytes are a whole stream of the record classes, with a GameData at its root. Any bytes are safe:
/// time and memory are in proportion to their number.
std::optional<GameData> ReadBinarySlot(std::string_view bytes);

} // namespace VORDANE::Trellwick
