// What a look at the ground costs on the crowd course, beside Bullet's own; and what a frame costs when nothing in the
// scene has anything to do.
#include "allocations.h"
#include "crowd_course.h"
#include "engine/graphics/shape_renderer.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace engine;
using namespace bench;

namespace {

constexpr float k_radius = 0.5f;
constexpr float k_height = 3;
constexpr float k_reach = 4;

/// Scattered over the whole grid, so that no query profits from the one before.
std::vector<Vec3> Origins()
{
    Random random(1);
    std::vector<Vec3> origins(4096);
    for (Vec3& origin : origins)
        origin = {random.Range(-150.0f, 150.0f), k_height, random.Range(-150.0f, 150.0f)};
    return origins;
}

/// The totals of one side's queries, each of which gives the distance to the ground.
struct Tally {
    double seconds = 0;
    double distance = 0;
    size_t allocations = 0;

    template <class Query>
    void Run(std::span<const Vec3> origins, Query query)
    {
        const size_t before = AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        for (const Vec3& origin : origins)
            distance += query(origin);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += AllocationCount() - before;
    }
};

/// The two take turns, so that whatever else the machine is doing slows both alike.
template <class Ours, class Bullets>
void Compare(benchmark::State& state, Ours ourQuery, Bullets bulletQuery)
{
    const World world;
    const CrowdCourse course;
    course.AddToWorld();
    BulletCourse bulletCourse(course);
    const std::vector<Vec3> origins = Origins();
    Tally().Run(origins, ourQuery); // The first query files the scenery.

    Tally ours, bullet;
    for (auto _ : state) {
        ours.Run(origins, ourQuery);
        bullet.Run(origins, [&](Vec3 origin) {
            return k_reach * bulletQuery(bulletCourse.world(), ToBullet(origin), ToBullet(origin + k_down * k_reach));
        });
    }

    const auto queries = static_cast<double>(state.iterations() * std::ssize(origins));
    if (std::abs(ours.distance - bullet.distance) / queries > 0.01)
        state.SkipWithError("the two disagree about where the ground is");
    state.counters["ours_ns"] = ours.seconds / queries * 1e9;
    state.counters["bullet_ns"] = bullet.seconds / queries * 1e9;
    state.counters["ratio"] = ours.seconds / bullet.seconds;
    state.counters["allocations"] = static_cast<double>(ours.allocations);
}

/// The aim is a ratio of at most 1/4.
void DownwardSphereCast(benchmark::State& state)
{
    const btSphereShape sphere(k_radius);
    Compare(
        state, [](Vec3 origin) { return Physics::SphereCast(origin, k_radius, k_down, k_reach).distance; },
        [&](btCollisionWorld& world, const btVector3& from, const btVector3& to) {
            btCollisionWorld::ClosestConvexResultCallback result(from, to);
            const btQuaternion upright = btQuaternion::getIdentity();
            world.convexSweepTest(&sphere, btTransform(upright, from), btTransform(upright, to), result);
            return result.m_closestHitFraction;
        });
}
BENCHMARK(DownwardSphereCast)->Unit(benchmark::kMillisecond);

/// The aim is a ratio of at most 1/3.
void DownwardRay(benchmark::State& state)
{
    Compare(
        state, [](Vec3 origin) { return Physics::Raycast(origin, k_down, k_reach).distance; },
        [](btCollisionWorld& world, const btVector3& from, const btVector3& to) {
            btCollisionWorld::ClosestRayResultCallback result(from, to);
            world.rayTest(from, to, result);
            return result.m_closestHitFraction;
        });
}
BENCHMARK(DownwardRay)->Unit(benchmark::kMillisecond);

/// The other questions that a walker asks, all in one place. The aim is no allocations.
void SweepOverlapAndPenetration(benchmark::State& state)
{
    const World world;
    CrowdCourse().AddToWorld();
    const std::vector<Vec3> origins = Origins();
    const auto ask = [](Vec3 origin) {
        const Vec3 foot{origin.x, 0.45f, origin.z}, head = foot + k_up;
        std::array<Ref<Collider>, 8> found;
        benchmark::DoNotOptimize(Physics::OverlapBox(foot, k_one, k_noRotation, found));
        Physics::OverlapCapsule(foot, head, k_radius, found);
        benchmark::DoNotOptimize(
            Physics::ComputePenetration(*found[0], foot, k_noRotation, *found[0], head, k_noRotation));
        return Physics::CapsuleCast(foot, head, k_radius, k_forward, 0.6f).distance;
    };
    Tally().Run(origins, ask);

    Tally ours;
    for (auto _ : state)
        ours.Run(origins, ask);
    state.counters["ours_ns"] = ours.seconds / static_cast<double>(state.iterations() * std::ssize(origins)) * 1e9;
    state.counters["allocations"] = static_cast<double>(ours.allocations);
}
BENCHMARK(SweepOverlapAndPenetration)->Unit(benchmark::kMillisecond);

/// Each box has a collider, a renderer and a component without hooks. The aim is the same time for any number of them.
void IdleFrame(benchmark::State& state)
{
    struct Idle : Component {};

    World world;
    CrowdCourse(static_cast<int>(state.range(0))).AddToWorld();
    for (const auto& object : Service<Scene>().objects()) {
        object->AddComponent<ShapeRenderer>();
        object->AddComponent<Idle>();
    }
    for (int frame = 0; frame < 5; ++frame)
        world.Step(1 / 60.0);

    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = AllocationCount();
        world.Step(1 / 60.0);
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(IdleFrame)->ArgName("boxes")->Arg(0)->Arg(2500)->Arg(100'000)->Iterations(1'000'000);

} // namespace

BENCHMARK_MAIN();
