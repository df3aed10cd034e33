// A crowd walks the course twice: as entities, and as Bullet's character controllers. The last line is the ratio of
// their times.

#include "allocations.h"
#include "crowd_course.h"
#include "gameplay/entity/entity.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletDynamics/Character/btKinematicCharacterController.h>
#include <fmt/core.h>

#include <chrono>

namespace {

using namespace VORDANE::Trellwick;
using bench::CrowdCourse;
using Stopwatch = std::chrono::steady_clock;

constexpr int k_walkers = 1000;
constexpr int k_warmUpFrames = 60;
constexpr int k_timedFrames = 600;
constexpr double k_frameTime = 1 / 60.0;
constexpr float k_speed = 6;
constexpr Vec3 k_standing{0, 1.01f, 0};

class Walker : public Entity<Walker> {
public:
    Vec3 heading;
};

class WalkingState : public EntityState<Walker> {
    void OnStep(Walker& walker) override
    {
        walker.lateralVelocity(walker.heading * k_speed);
        walker.Gravity(38);
        walker.SnapToGround(15);
    }
};

class WalkerStateManager : public EntityStateManager<Walker> {
    WalkingState::List GetStateList() override
    {
        WalkingState::List list;
        list.push_back(std::make_unique<WalkingState>());
        return list;
    }
};

/// Sums what the timed frames cost.
struct Meter {
    double seconds = 0;
    std::size_t allocations = 0;

    void Measure(int frame, const auto& work)
    {
        const std::size_t before = bench::AllocationCount();
        const Stopwatch::time_point start = Stopwatch::now();
        work();
        if (frame >= k_warmUpFrames) {
            seconds += std::chrono::duration<double>(Stopwatch::now() - start).count();
            allocations += bench::AllocationCount() - before;
        }
    }

    void Print(const char* name) const
    {
        fmt::print("{}: {:.3f} us for each walker and frame, {} allocations\n", name,
                   seconds * 1e6 / k_walkers / k_timedFrames, allocations);
    }
};

Meter WalkEntities(const CrowdCourse& course)
{
    World world;
    course.AddToWorld();
    std::vector<Walker*> walkers;
    for (int k = 0; k < k_walkers; ++k) {
        SceneObject& object = SceneObject::Create();
        object.transform().position(course.StartOf(k, k_walkers) + k_standing);
        object.AddComponent<WalkerStateManager>();
        walkers.push_back(&object.AddComponent<Walker>());
        walkers.back()->manualUpdate = true;
    }

    Meter meter;
    for (int frame = 0; frame < k_warmUpFrames + k_timedFrames; ++frame) {
        world.Step(k_frameTime);
        for (int k = 0; k < k_walkers; ++k)
            walkers[k]->heading = CrowdCourse::HeadingOf(k, frame * k_frameTime);
        meter.Measure(frame, [&] {
            for (Walker* walker : walkers)
                walker->EntityUpdate();
        });
    }
    return meter;
}

Meter WalkBulletCharacters(const CrowdCourse& course)
{
    btGhostPairCallback ghostPairs;
    btCapsuleShape capsule(0.5, 1);
    std::deque<btPairCachingGhostObject> ghosts(k_walkers);
    std::deque<btKinematicCharacterController> characters;

    bench::BulletCourse scenery(course);
    btDiscreteDynamicsWorld& world = scenery.world();
    world.getPairCache()->setInternalGhostPairCallback(&ghostPairs);
    world.setForceUpdateAllAabbs(false);

    for (int k = 0; k < k_walkers; ++k) {
        btPairCachingGhostObject& ghost = ghosts[k];
        ghost.setCollisionShape(&capsule);
        ghost.setCollisionFlags(btCollisionObject::CF_CHARACTER_OBJECT);
        characters.emplace_back(&ghost, &capsule, 0.3, btVector3(0, 1, 0)).setGravity({0, -38, 0});
        ghost.setWorldTransform(
            btTransform(btQuaternion::getIdentity(), bench::ToBullet(course.StartOf(k, k_walkers) + k_standing)));
        // Like entities, they pass through each other.
        world.addCollisionObject(&ghost, btBroadphaseProxy::CharacterFilter,
                                 btBroadphaseProxy::StaticFilter | btBroadphaseProxy::DefaultFilter);
    }

    Meter meter;
    for (int frame = 0; frame < k_warmUpFrames + k_timedFrames; ++frame) {
        for (int k = 0; k < k_walkers; ++k)
            characters[k].setWalkDirection(bench::ToBullet(CrowdCourse::HeadingOf(k, frame * k_frameTime)) *
                                           (k_speed * k_frameTime));
        meter.Measure(frame, [&] {
            world.computeOverlappingPairs();
            for (btKinematicCharacterController& character : characters)
                character.updateAction(&world, k_frameTime);
        });
    }

    for (btPairCachingGhostObject& ghost : ghosts)
        world.removeCollisionObject(&ghost);
    return meter;
}

} // namespace

int main()
{
    const CrowdCourse course;
    const Meter ours = WalkEntities(course);
    const Meter bullet = WalkBulletCharacters(course);
    ours.Print("EntityUpdate");
    bullet.Print("btKinematicCharacterController");
    fmt::print("ratio {:.3f}\n", ours.seconds / bullet.seconds);
}
