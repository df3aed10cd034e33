#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace engine {

/// Where the engine's services join a frame, in running order. World::Step shows the hooks that run between them.
enum class Stage {
    SceneChange,   ///< A load advances, and may replace the scene.
    Script,        ///< A replay plays the devices' part.
    Input,         ///< Devices become actions.
    Pointer,       ///< The interface sends its pointer and navigation events.
    Simulation,    ///< Once for each physics step: bodies move, trigger and collision hooks run.
    Interpolation, ///< Bodies are posed between two steps.
    Animation,
    Camera,
    Effects,    ///< Particles, trails and sounds advance.
    EndOfFrame, ///< After destruction.
    Count
};

/// Everything that exists while a game runs. There is one at a time, and all mutable state ends with it.
class World {
public:
    explicit World(std::uint64_t seed = 0);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();

    /// Runs one frame that lasts `seconds` of real time.
    void Step(double seconds);

    /// A service calls this from its constructor. The callback runs in every frame until the world ends.
    void OnStage(Stage stage, std::function<void()> callback);

    /// Runs when the world ends, after its objects are gone: last come, first served.
    void AtEnd(std::function<void()> callback);

private:
    void Run(Stage stage);

    std::array<std::deque<std::function<void()>>, static_cast<std::size_t>(Stage::Count)> m_stages;
    std::vector<std::function<void()>> m_endings;
};

namespace detail {

template <class T>
inline T* g_service = nullptr;

template <class T>
[[gnu::noinline]] T& StartService()
{
    World& world = World::Current();
    g_service<T> = new T();
    world.AtEnd([] {
        delete g_service<T>;
        g_service<T> = nullptr;
    });
    return *g_service<T>;
}

} // namespace detail

/// The current world's one `T`, made on first use and ended with the world.
template <class T>
T& Service()
{
    return detail::g_service<T> ? *detail::g_service<T> : detail::StartService<T>();
}

/// From the world's seeded stream, which is gameplay's own. An integer range excludes `max`, a real one includes it.
int RandomRange(int min, int max);
float RandomRange(float min, float max);

} // namespace engine
