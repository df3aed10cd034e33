/*
 * Gives the fuzz targets their shared footing: a check that aborts, seed files, and a world with
 * the project's content and a data folder of its own. The ScratchFolder must outlive the GameWorld
 * that uses it.
 */
#include "fuzz/fuzz_target.h"

#include "engine/content/library.h"
#include "engine/storage/files.h"

#include <fmt/core.h>

#include <cstdlib>
#include <set>

namespace fs = std::filesystem;
using namespace engine;

namespace fuzz {

void Require(bool holds, std::source_location where)
{
    if (holds)
        return;
    fmt::print("{}:{}: this does not hold\n", where.file_name(), where.line());
    // Abort doesn't flush open streams, so the message could be lost without this.
    std::fflush(stdout);
    std::abort();
}

std::vector<std::string> FilesIn(std::string_view folder)
{
    const fs::recursive_directory_iterator entries(fs::path(TRELLWICK_SOURCE_DIR) / folder);
    std::vector<std::string> contents;
    // Directories are listed in no fixed order; the set sorts them.
    for (const fs::path& path : std::set<fs::path>(begin(entries), end(entries))) {
        if (fs::is_regular_file(path))
            Require(!ReadFile(path, contents.emplace_back()));
    }
    return contents;
}

// mkdtemp writes the final name over the X's, hence the mutable string.
ScratchFolder::ScratchFolder() : path(mkdtemp((fs::temp_directory_path() / "trellwick-fuzz-XXXXXX").string().data())) {}

ScratchFolder::~ScratchFolder()
{
    fs::remove_all(path);
}

GameWorld::GameWorld(const ScratchFolder& dataFolder)
{
    Service<Library>().root = TRELLWICK_SOURCE_DIR "/content";
    Service<DataFolder>().path = dataFolder.path;
}

void GameWorld::StepFrames(int count)
{
    for (int frame = 0; frame < count; ++frame)
        Step(1 / 30.0); // Long enough for a physics step in each.
}

} // namespace fuzz
