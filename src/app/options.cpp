/*
 * Describes the command line to CLI11, which fills an Options directly, and then settles the
 * defaults that depend on other options. Those are the frame rate and the seed, so both stay
 * optional until parsing is over. Checks return an empty string for a good value and the complaint
 * for a bad one, as CLI11 expects of them.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <random>

namespace app {
namespace {

std::string DefaultDataDir()
{
    // A variable that is set but empty counts as unset, or the folder would land in the root of
    // the file system.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome)
        return std::string(dataHome) + "/trellwick";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/trellwick";
}

std::string CheckFps(const std::string& text)
{
    // Text without a number gives 0 and is refused. So is nan, because every comparison with it is
    // false.
    const double fps = std::strtod(text.c_str(), nullptr);
    return fps > 0 && fps <= 1e6 ? "" : "expected a number above 0, found " + text;
}

std::string CheckAddress(const std::string& text)
{
    return text.starts_with('/') ? "" : "expected an address that starts with /, found " + text;
}

} // namespace

std::variant<Options, ExitStatus> ParseOptions(int argc, char** argv)
{
    Options options{.content = TRELLWICK_CONTENT_DIR, .dataDir = DefaultDataDir()};
    std::optional<std::uint64_t> seed;

    CLI::App cli("Trellwick, a third-person action game. Without options it opens the game.", "play");
    cli.add_option("--scene", options.scene, "The first scene: a name, or a file that ends in .json");
    cli.add_option("--content", options.content, "The content folder")->check(CLI::ExistingDirectory);
    cli.add_option("--data-dir", options.dataDir, "Where saves and preferences live")->capture_default_str();
    cli.add_flag("--headless", options.headless, "No window and no sound, as fast as it can");
    cli.add_option("--frames", options.frames, "Stop after this many frames")
        ->check(CLI::Range(0L, LONG_MAX).description(""));
    cli.add_option("--fps", options.fps, "Every frame lasts exactly 1/F seconds (60 when headless)")->check(CheckFps);
    cli.add_option("--seed", seed, "The random seed (0 when headless or replaying, else a new one each time)");
    cli.add_option("--replay", options.replay, "A file of scripted input");
    cli.add_option("--watch", options.watches, "Print this address after each frame, as JSON; may be repeated")
        ->allow_extra_args(false)
        ->check(CheckAddress);
    cli.add_option("--screenshot", options.screenshot, "Save the last frame as this PNG file");
    cli.add_flag("--outlines", options.outlines, "Draw colliders and the components' outlines");
    cli.add_option("--size", options.size, "The screen's size in pixels, as in 1280x720")
        ->delimiter('x')
        ->check(CLI::Range(180, 8192).description(""));
    cli.add_flag("--draw-counts", options.drawCounts, "Print the last frame's draw calls and triangles, as JSON");
    cli.add_flag("--describe", options.describe, "Print every type's settings and calls, as JSON");

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError. For that one exit prints the help and
        // returns 0, and for real mistakes it returns something else.
        return cli.exit(error) == 0 ? k_success : k_badInput;
    }

    if (options.headless && !options.fps)
        options.fps = 60;
    // A seed given by hand wins, even 0. Otherwise headless and replayed runs get 0 so that they
    // can be repeated.
    options.seed = seed.value_or(options.headless || !options.replay.empty() ? 0 : std::random_device()());
    return options;
}

} // namespace app
