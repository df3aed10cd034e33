#pragma once

#include "engine/scene/world.h"

#include <filesystem>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

// Each target defines these two.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
namespace fuzz {
/// Sound inputs to start from.
std::vector<std::string> Seeds();
} // namespace fuzz

namespace fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// Aborts unless it holds, which is how a fuzzer learns of a wrong result.
void Require(bool holds, std::source_location where = std::source_location::current());

/// The content of every file in and below a folder of the project, in the order of their names.
std::vector<std::string> FilesIn(std::string_view folder);

/// An empty data folder, for as long as it exists.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();

    const std::filesystem::path path;
};

/// A world with the game's content.
class GameWorld : public engine::World {
public:
    explicit GameWorld(const ScratchFolder& dataFolder);

    void StepFrames(int count);
};

} // namespace fuzz
