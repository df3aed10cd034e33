/*
 * Feeds raw bytes to the binary slot reader: refusing them is fine, but an accepted record must
 * pass RequireUsable.
 */
#include "fuzz/slot_checks.h"

using namespace fuzz;

std::vector<std::string> fuzz::Seeds()
{
    return FilesIn("tests/gameplay/slots");
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (const std::optional<GameData> record = ReadBinarySlot(AsText(data, size)))
        RequireUsable(*record);
    return 0;
}
