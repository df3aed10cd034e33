/*
 * Feeds text to the JSON slot reader and holds accepted records to RequireUsable. Its seeds are
 * the binary slots rewritten as JSON, less those ReadBinarySlot refuses.
 */
#include "fuzz/slot_checks.h"

using namespace fuzz;

std::vector<std::string> fuzz::Seeds()
{
    std::vector<std::string> seeds;
    for (const std::string& bytes : FilesIn("tests/gameplay/slots")) {
        if (const std::optional<GameData> record = ReadBinarySlot(bytes))
            seeds.push_back(record->ToJson());
    }
    return seeds;
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (const std::optional<GameData> record = GameData::FromJson(AsText(data, size)))
        RequireUsable(*record);
    return 0;
}
