// What the hero's camera costs in a frame, in the largest level: out in the open, and at its worst, with the hero
// boxed in under a low roof, or in a deep well where every rise that the arm tries is blocked too, standing or pacing
// to and fro, so that the camera also looks ahead of it and is held back by the walls.
//
//   camera_bench [benchmark options]

#include "engine/camera/follow_body.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/library.h"
#include "engine/content/scene_loader.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/lookups.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace engine;

void Block(Vec3 center, Vec3 size)
{
    SceneObject& block = SceneObject::Create("Block");
    block.isStatic = true;
    block.transform().position(center);
    block.AddComponent<BoxCollider>().size(size);
}

enum class Box { None, UnderARoof, InAWell };

/// Places the camera once a frame, as the camera brain does, with the hero in its box standing still or, `pacing`,
/// stepping 0.1 to one side and back in turn.
void Place(benchmark::State& state, Box box, bool pacing = false)
{
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "trellwick-camera-bench";
    World world(0);
    Service<Library>().root = TRELLWICK_SOURCE_DIR "/content";
    Service<DataFolder>().path = data;
    if (!Service<SceneLoader>().LoadNow("Level0").empty()) {
        state.SkipWithError("Level0 does not load");
        return;
    }
    for (int frame = 0; frame < 60; ++frame)
        world.Step(1 / 60.0f);

    Transform& hero = FindObject("Hero")->transform();
    if (box != Box::None) {
        // Walls 0.8 from the hero on every side, under a roof 0.6 over its head, or 20 high without one, so that
        // every rise that the arm tries is blocked too.
        const Vec3 at = hero.position();
        const float height = box == Box::UnderARoof ? 3 : 40;
        if (box == Box::UnderARoof)
            Block(at + Vec3(0, 1.6f + 0.25f, 0), {4, 0.5f, 4});
        Block(at + Vec3(0, 0, -1.05f), {4, height, 0.5f});
        Block(at + Vec3(0, 0, 1.05f), {4, height, 0.5f});
        Block(at + Vec3(-1.05f, 0, 0), {0.5f, height, 4});
        Block(at + Vec3(1.05f, 0, 0), {0.5f, height, 4});
        world.Step(1 / 60.0f);
    }
    const Ref<VirtualCamera> camera = FindComponents<VirtualCamera>().front();
    FollowBody& body = *camera->GetComponent<FollowBody>();
    const Transform& target = *camera->follow;
    body.Place(target, &hero, 1.2f, std::nullopt);
    float side = 0.1f;
    for (auto _ : state) {
        if (pacing) {
            hero.position(hero.position() + Vec3(side, 0, 0));
            side = -side;
        }
        benchmark::DoNotOptimize(body.Place(target, &hero, 1.2f, 1 / 60.0f));
    }
    std::filesystem::remove_all(data);
}

void InTheOpen(benchmark::State& state)
{
    Place(state, Box::None);
}
void BoxedInUnderALowRoof(benchmark::State& state)
{
    Place(state, Box::UnderARoof);
}
void BoxedInAWell(benchmark::State& state)
{
    Place(state, Box::InAWell);
}
void PacingInAWell(benchmark::State& state)
{
    Place(state, Box::InAWell, true);
}

BENCHMARK(InTheOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BoxedInUnderALowRoof)->Unit(benchmark::kMicrosecond);
BENCHMARK(BoxedInAWell)->Unit(benchmark::kMicrosecond);
BENCHMARK(PacingInAWell)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
