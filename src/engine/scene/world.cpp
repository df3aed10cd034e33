/*
 * Runs a game's frames in a fixed order and ties the life of its services to one world. Step
 * advances the clock, then interleaves the stages that services have joined with the hooks.
 * Services start on first use and leave an ending here, which the destructor runs.
 */
#include "engine/scene/world.h"

#include "engine/math/random.h"
#include "engine/scene/hooks.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"

#include <stdexcept>

namespace engine {
namespace {

World* g_current = nullptr;

} // namespace

World::World(std::uint64_t seed)
{
    if (g_current)
        throw std::logic_error("a world already exists");
    // Set before the first service is asked for, since starting one looks up the current world.
    g_current = this;
    Service<Random>() = Random(seed);
}

World::~World()
{
    Service<Scene>().DestroyAll();
    Service<Scheduler>().Clear();
    // Taken from the back, so a service that another one started in its constructor outlives it.
    while (!m_endings.empty()) {
        const auto ending = std::move(m_endings.back());
        m_endings.pop_back();
        ending();
    }
    g_current = nullptr;
}

World& World::Current()
{
    if (!g_current)
        throw std::logic_error("there is no world");
    return *g_current;
}

void World::Step(double seconds)
{
    Clock& clock = Service<Clock>();
    Hooks& hooks = Service<Hooks>();

    clock.BeginFrame(seconds);
    Run(Stage::SceneChange);
    Run(Stage::Script);
    Run(Stage::Input);
    Run(Stage::Pointer);
    hooks.RunFirstFrame();

    // At normal speed with nothing left over, a frame of 0.05 s runs two steps of 0.02 s and
    // leaves 0.01 s for later.
    while (clock.BeginPhysicsStep()) {
        hooks.RunPhysicsStep();
        Run(Stage::Simulation);
        // Ended before RunFirstFrame, so that code run there reads the frame's delta time, not the
        // step's.
        clock.EndPhysicsStep();
        hooks.RunFirstFrame();
    }
    Run(Stage::Interpolation);

    hooks.RunFrame();
    Service<Scheduler>().Run();
    Run(Stage::Animation);
    hooks.RunFirstFrame();
    hooks.RunAfterFrame();
    Run(Stage::Camera);
    Run(Stage::Effects);

    Service<Scene>().DestroyDue();
    Run(Stage::EndOfFrame);
}

void World::OnStage(Stage stage, std::function<void()> callback)
{
    m_stages[static_cast<std::size_t>(stage)].push_back(std::move(callback));
}

void World::AtEnd(std::function<void()> callback)
{
    m_endings.push_back(std::move(callback));
}

void World::Run(Stage stage)
{
    // By index: a callback may start a service that joins this very stage.
    const auto& callbacks = m_stages[static_cast<std::size_t>(stage)];
    for (std::size_t i = 0; i < callbacks.size(); ++i)
        callbacks[i]();
}

int RandomRange(int min, int max)
{
    return Service<Random>().Range(min, max);
}

float RandomRange(float min, float max)
{
    return Service<Random>().Range(min, max);
}

} // namespace engine
