/*
 * Turns the command line into one run of the game and its outcome into an exit status. Run builds
 * the world, fills in the services that loading depends on, loads the scene and the replay, and
 * then hands over to RunFrames, which prints the watched addresses after each frame. Faults come
 * back as lists of text, and Refuse logs them and stops the run.
 */
#include "app/first_scene.h"
#include "app/frame_loop.h"
#include "app/options.h"
#include "engine/content/address.h"
#include "engine/content/describe.h"
#include "engine/content/json.h"
#include "engine/content/library.h"
#include "engine/content/scene_loader.h"
#include "engine/replay/replay.h"
#include "engine/scene/log.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/storage/files.h"

#include <cstdio>

using namespace engine;

namespace app {
namespace {

void PrintWatches(const std::vector<std::string>& addresses)
{
    if (addresses.empty())
        return;
    Value::Record line{
        {"frame", Time::frame()}, {"time", Time::time()}, {"scene", Service<SceneLoader>().activeName()}};
    for (const std::string& address : addresses)
        line.push_back({address, Watch(address)});
    std::puts(ToJson(line).c_str());
    // Flushing each line lets a program at the other end of a pipe read it while the game is still
    // running.
    std::fflush(stdout);
}

Faults LoadReplay(const std::string& file)
{
    if (file.empty())
        return {};
    std::string text;
    if (const std::error_code error = ReadFile(file, text))
        return {"cannot read " + file + ": " + error.message()};
    return Service<Replay>().Load(text, file);
}

bool Refuse(const Faults& faults)
{
    for (const std::string& fault : faults)
        LogError("{}", fault);
    return !faults.empty();
}

/// False when the content or the replay is refused.
bool Run(const Options& options)
{
    World world(options.seed);
    // The content root and the screen size are set before anything is loaded, since the loading
    // below may ask for them.
    Service<Library>().root = options.content;
    Service<DataFolder>().path = options.dataDir;
    RemoveLeftovers(options.dataDir);
    Service<Screen>().size = {options.size[0], options.size[1]};

    if (options.describe) {
        std::puts(ToJson(DescribeTypes()).c_str());
        return true;
    }
    // The first refusal ends it: if the scene has faults, the replay is not even read.
    if (Refuse(LoadFirstScene(options)) || Refuse(LoadReplay(options.replay)))
        return false;

    RunFrames(options, [&] { PrintWatches(options.watches); });
    return true;
}

} // namespace
} // namespace app

int main(int argc, char** argv)
{
    const auto parsed = app::ParseOptions(argc, argv);
    if (const auto* status = std::get_if<app::ExitStatus>(&parsed))
        return *status;

    // The listener notes errors from anywhere in the run, so a game that played to its end can
    // still exit with 1. Refused content logs errors too, but returns k_badInput first.
    bool errorLogged = false;
    const LogListener listener(
        [&](Severity severity, const std::string&) { errorLogged |= severity == Severity::Error; });
    if (!app::Run(std::get<app::Options>(parsed)))
        return app::k_badInput;
    return errorLogged ? app::k_errorLogged : app::k_success;
}
