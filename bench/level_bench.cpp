// Plays scenes of the game headless as a player would, and reports what they cost: the load, the speed against real
// time, the slowest frame against the median, the memory, the allocations of a frame of walking, and the memory after
// many reloads.
//
//   level_bench [SCENE...]      the game's three levels by default

#include "allocations.h"
#include "engine/content/library.h"
#include "engine/content/scene_loader.h"
#include "engine/input/devices.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "gameplay/game/game_loader.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <string>

namespace {

using namespace engine;
using VORDANE::Trellwick::GameLoader;
using Stopwatch = std::chrono::steady_clock;

constexpr double k_frameTime = 1 / 60.0;
constexpr int k_playedFrames = 60 * 60; // A minute of play.
constexpr int k_walkingFrames = 60;
constexpr int k_reloads = 200;
constexpr int k_framesBetweenReloads = 5;

double SecondsSince(Stopwatch::time_point start)
{
    return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

/// The resident memory of this process in MB, now and at its highest.
std::pair<double, double> ResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    double now = 0, peak = 0;
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            now = std::stod(line.substr(6)) / 1024;
        else if (line.starts_with("VmHWM:"))
            peak = std::stod(line.substr(6)) / 1024;
    }
    return {now, peak};
}

/// What a player does without looking: walks, turns slowly, runs now and then, and jumps every two seconds.
void Play(int frame)
{
    Devices& devices = Service<Devices>();
    const float heading = frame * 0.01f;
    devices.SetAction("Movement", Vec2(std::sin(heading), std::cos(heading)));
    devices.SetAction("Run", Vec2(frame / 300 % 2, 0));
    devices.SetAction("Jump", Vec2(frame % 120 < 10 ? 1 : 0, 0));
}

/// Only walking, round a circle about a unit wide beside the start, where the levels put no pickup, sign or edge: no
/// run, no jump.
void Walk(int frame)
{
    const float heading = frame * 0.08f;
    Service<Devices>().SetAction("Movement", Vec2(std::sin(heading), std::cos(heading)) * 0.6f);
}

struct Run {
    World world;
    int errors = 0;
    LogListener listener{[this](Severity severity, const std::string& message) {
        if (severity == Severity::Error && ++errors <= 3)
            fmt::print(stderr, "{}\n", message);
    }};

    explicit Run(const std::filesystem::path& data)
    {
        Service<Library>().root = TRELLWICK_SOURCE_DIR "/content";
        Service<DataFolder>().path = data;
    }

    /// Seconds that each frame of play took, when given somewhere to put them. Left out are the frames behind the
    /// loading screen (a game over loads the level again), which parse and build the scene, and the first three of
    /// each scene, which set it up.
    void Frames(int count, void (*input)(int), std::vector<double>* durations = nullptr)
    {
        for (int frame = 0; frame < count; ++frame) {
            input(frame);
            const bool wasLoading = Loading();
            const Stopwatch::time_point start = Stopwatch::now();
            world.Step(k_frameTime);
            const double seconds = SecondsSince(start);
            if (const Ref<SceneObject> first = SceneFirstObject(); first != m_sceneMarker) {
                m_sceneMarker = first;
                m_sceneFrames = 0;
            }
            if (durations && ++m_sceneFrames > 3 && !wasLoading && !Loading())
                durations->push_back(seconds);
        }
    }

private:
    static bool Loading()
    {
        const Ref<GameLoader> loader = FindComponent<GameLoader>();
        return loader && loader->isLoading();
    }

    /// The first object of the scene that does not survive loads; a new one means a new scene.
    static Ref<SceneObject> SceneFirstObject()
    {
        for (const auto& object : Service<Scene>().objects())
            if (!Scene::Survives(*object))
                return Ref<SceneObject>(*object);
        return nullptr;
    }

    Ref<SceneObject> m_sceneMarker;
    int m_sceneFrames = 0;
};

/// The slowest frame and the median frame.
std::pair<double, double> SlowestAndMedian(std::vector<double> durations)
{
    const double slowest = *std::ranges::max_element(durations);

    std::ranges::nth_element(durations, durations.begin() + durations.size() / 2);
    return {slowest, durations[durations.size() / 2]};
}

void Measure(const std::string& scene, const std::filesystem::path& data)
{
    Run run(data);
    Stopwatch::time_point start = Stopwatch::now();
    if (const Faults faults = Service<SceneLoader>().LoadNow(scene); !faults.empty()) {
        fmt::print("{}: {}\n", scene, faults.front());
        return;
    }
    const double loadSeconds = SecondsSince(start);

    // The level's start holds the hero for a second; after that, a minute of play.
    std::vector<double> durations;
    run.Frames(90, Walk, &durations);
    start = Stopwatch::now();
    run.Frames(k_playedFrames, Play, &durations);
    const double speed = k_playedFrames * k_frameTime / SecondsSince(start);
    const auto [slowest, median] = SlowestAndMedian(durations);
    const auto [afterPlay, peak] = ResidentMegabytes();

    // Walking frames that allocate: a pickup or a save may, plain walking should not.
    Service<SceneLoader>().LoadNow(scene);
    run.Frames(120, Walk);
    int allocatingFrames = 0;
    for (int frame = 0; frame < k_walkingFrames; ++frame) {
        const std::size_t before = bench::AllocationCount();
        run.Frames(1, Walk);
        allocatingFrames += bench::AllocationCount() != before;
    }

    double afterFirstReloads = 0;
    for (int reload = 1; reload <= k_reloads; ++reload) {
        Service<SceneLoader>().LoadNow(scene);
        run.Frames(k_framesBetweenReloads, Walk);
        if (reload == 20)
            afterFirstReloads = ResidentMegabytes().first;
    }
    const double afterReloads = ResidentMegabytes().first;

    fmt::print("{:<8} load {:6.3f} s | {:6.0f} times real time | slowest frame {:6.2f} ms, {:5.1f} times the median | "
               "{:5.1f} MB now, {:5.1f} MB at most | {:2} of {} walking frames allocated | {:5.1f} MB after 20 "
               "reloads, {:5.1f} MB after {} | {} errors\n",
               scene, loadSeconds, speed, slowest * 1000, slowest / median, afterPlay, peak, allocatingFrames,
               k_walkingFrames, afterFirstReloads, afterReloads, k_reloads, run.errors);
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> scenes(argv + 1, argv + argc);
    if (scenes.empty())
        scenes = {"Level0", "Level1", "Level2"};

    std::string folder = std::filesystem::temp_directory_path() / "trellwick-bench-XXXXXX";
    const std::filesystem::path data = mkdtemp(folder.data());
    for (const std::string& scene : scenes)
        Measure(scene, data);
    std::filesystem::remove_all(data);
}
