#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

enum ExitStatus { k_success = 0, k_errorLogged = 1, k_badInput = 2 };

struct Options {
    std::string scene;
    std::string content;
    std::string dataDir;
    std::string replay;
    std::string screenshot;
    std::vector<std::string> watches;
    std::optional<long> frames;
    std::optional<double> fps;
    std::array<int, 2> size{1280, 720};
    std::uint64_t seed = 0;
    bool headless = false;
    bool outlines = false;
    bool drawCounts = false;
    bool describe = false;
};

/// The options, or the status to exit with once help or a complaint has been printed.
std::variant<Options, ExitStatus> ParseOptions(int argc, char** argv);

} // namespace app
