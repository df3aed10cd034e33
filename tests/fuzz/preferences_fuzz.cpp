/*
 * Writes the input as the preferences file, then opens and saves it in two worlds, one after the
 * other, and compares what they read.
 */
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "fuzz/fuzz_target.h"

#include <fstream>

using namespace engine;
using namespace fuzz;

std::vector<std::string> fuzz::Seeds()
{
    return {"{}", R"({"Skin": 2, "Name": "G\u00f6rilla \ud83e\udd8d", "0": "{\"retries\":3,\"levels\":[]}"})"};
}

/// A file is either taken or kept aside whole, and what was taken survives a save.
int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ScratchFolder folder;
    const std::filesystem::path file = folder.path / "preferences.json";
    std::ofstream(file, std::ios::binary) << AsText(data, size);

    const auto openAndSave = [&] {
        // A new world for each call makes the second one read what the first saved.
        const GameWorld world(folder);
        Preferences& preferences = Service<Preferences>();
        Require(preferences.Save());
        return std::tuple(preferences.GetInt("Skin"), preferences.GetText("Name"), preferences.GetText("0"));
    };
    const auto first = openAndSave();
    Require(openAndSave() == first);

    std::string kept;
    // A file was set aside: it must match the input byte for byte, and the preferences must have
    // read as 0 and empty texts.
    if (!ReadFile(file.string() + ".damaged", kept))
        Require(kept == AsText(data, size) && first == decltype(first)());
    return 0;
}
