// A crowd walks the course as entities and as Bullet's character controllers, on boxes and on one triangle mesh; then
// entities alone walk it in a small crowd and among many more boxes. Each line gives a cost and its ratio to another
// measured in the same run. The last line is the yardstick's: the ratio of the two crowds' times on the boxes.

#include "allocations.h"
#include "crowd_course.h"
#include "engine/physics/mesh.h"
#include "engine/physics/mesh_collider.h"
#include "gameplay/entity/entity.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletDynamics/Character/btKinematicCharacterController.h>
#include <fmt/core.h>

#include <chrono>

namespace {

using namespace VORDANE::Trellwick;
using bench::CrowdCourse;
using Stopwatch = std::chrono::steady_clock;

constexpr int k_crowd = 1000;
constexpr int k_fewWalkers = 10;
constexpr int k_manyBoxes = 100'000;
constexpr int k_warmUpFrames = 60;
constexpr int k_timedFrames = 600;
constexpr double k_frameTime = 1 / 60.0;
constexpr float k_speed = 6;
// How far a walker's centre starts above the floor. Bullet's capsule below reaches 1 from its
// centre to its foot, half of the cylinder's 1 plus the radius of 0.5, so it starts with a gap of
// 0.01 and not inside the floor.
constexpr Vec3 k_standing{0, 1.01f, 0};

class Walker : public Entity<Walker> {
public:
    Vec3 heading;
};

class WalkingState : public EntityState<Walker> {
    // Sets the sideways velocity anew in each step, so that the speed asked for is 6 whatever
    // happened in the step before. The 38 matches the gravity in WalkBulletCharacters.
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
    // Has to stay the first member: WalkEntities sets it through the braces of `Meter
    // meter{count}`.
    int walkers = k_crowd;
    double seconds = 0;
    std::size_t allocations = 0;
    int fallen = 0; ///< Walkers that ended below the floor's top: a course that lets them through measures nothing.

    // In microseconds: 0.6 s for 1000 walkers over 600 frames gives 1.
    double PerWalker() const { return seconds * 1e6 / walkers / k_timedFrames; }

    // Runs the work in every frame but counts it only from frame 60 on, so that first-time costs
    // stay out of the totals. The caller must therefore number its frames from 0.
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

    // A ratio above 1 means that one of this meter's walkers costs more than one of the
    // yardstick's, whatever the sizes of the two crowds.
    void Print(const char* name, const Meter& yardstick, const char* yardstickName) const
    {
        fmt::print(
            "{:<44} {:7.3f} us for each walker and frame, {:5} allocations, {} fell through; ratio to {}: {:.3f}\n",
            name, PerWalker(), allocations, fallen, yardstickName, PerWalker() / yardstick.PerWalker());
    }
};

enum class Form { Boxes, Mesh };

Meter WalkEntities(const CrowdCourse& course, Form form, int count)
{
    Mesh mesh; // Outlives the world that uses it.
    World world;
    if (form == Form::Mesh) {
        SceneObject& scenery = SceneObject::Create("Scenery");
        scenery.isStatic = true;
        mesh.vertices = course.Triangles();
        // The corners are unshared, three to a triangle, so the index list is simply 0, 1, 2 and
        // so on.
        for (int i = 0; i < std::ssize(mesh.vertices); ++i)
            mesh.triangles.push_back(i);
        scenery.AddComponent<MeshCollider>().mesh(mesh);
    } else {
        course.AddToWorld();
    }
    std::vector<Walker*> walkers;
    for (int k = 0; k < count; ++k) {
        SceneObject& object = SceneObject::Create();
        object.transform().position(course.StartOf(k, count) + k_standing);
        object.AddComponent<WalkerStateManager>();
        walkers.push_back(&object.AddComponent<Walker>());
        walkers.back()->manualUpdate = true;
    }

    Meter meter{count};
    for (int frame = 0; frame < k_warmUpFrames + k_timedFrames; ++frame) {
        // Stepping the world and choosing the headings happen outside Measure, so that the time
        // holds the EntityUpdate calls alone.
        world.Step(k_frameTime);
        for (int k = 0; k < count; ++k)
            walkers[k]->heading = CrowdCourse::HeadingOf(k, frame * k_frameTime);
        meter.Measure(frame, [&] {
            for (Walker* walker : walkers)
                walker->EntityUpdate();
        });
    }
    meter.fallen = static_cast<int>(
        std::ranges::count_if(walkers, [](Walker* walker) { return walker->transform().position().y < 0; }));
    return meter;
}

// Walks the crowd with the same starts, headings, speed and gravity as WalkEntities. The callback,
// capsule and ghosts are declared before the scenery, so that they are destroyed after the world
// that points to them. That world is not stepped: each frame only finds the overlapping pairs and
// moves the characters.
Meter WalkBulletCharacters(const CrowdCourse& course, Form form)
{
    btGhostPairCallback ghostPairs;
    btCapsuleShape capsule(0.5, 1);
    std::deque<btPairCachingGhostObject> ghosts(k_crowd);
    std::deque<btKinematicCharacterController> characters;

    bench::BulletCourse scenery(course, form == Form::Mesh ? bench::BulletCourse::Form::Mesh
                                                           : bench::BulletCourse::Form::Boxes);
    btDiscreteDynamicsWorld& world = scenery.world();
    // Has to be set before the ghosts are added: through this callback Bullet files overlaps in
    // each ghost's own pair cache, where its controller looks for contacts.
    world.getPairCache()->setInternalGhostPairCallback(&ghostPairs);
    world.setForceUpdateAllAabbs(false);

    for (int k = 0; k < k_crowd; ++k) {
        btPairCachingGhostObject& ghost = ghosts[k];
        ghost.setCollisionShape(&capsule);
        ghost.setCollisionFlags(btCollisionObject::CF_CHARACTER_OBJECT);
        // The step height of 0.3 lets a character climb the course's steps of 0.2 but not its
        // walls of 2.
        characters.emplace_back(&ghost, &capsule, 0.3, btVector3(0, 1, 0)).setGravity({0, -38, 0});
        // Set before the ghost joins the world, which works out its first bounds from this
        // transform.
        ghost.setWorldTransform(
            btTransform(btQuaternion::getIdentity(), bench::ToBullet(course.StartOf(k, k_crowd) + k_standing)));
        // Like entities, they pass through each other.
        world.addCollisionObject(&ghost, btBroadphaseProxy::CharacterFilter,
                                 btBroadphaseProxy::StaticFilter | btBroadphaseProxy::DefaultFilter);
    }

    Meter meter;
    for (int frame = 0; frame < k_warmUpFrames + k_timedFrames; ++frame) {
        // setWalkDirection takes the displacement of one step, not a velocity: 6 / 60 = 0.1.
        for (int k = 0; k < k_crowd; ++k)
            characters[k].setWalkDirection(bench::ToBullet(CrowdCourse::HeadingOf(k, frame * k_frameTime)) *
                                           (k_speed * k_frameTime));
        meter.Measure(frame, [&] {
            world.computeOverlappingPairs();
            for (btKinematicCharacterController& character : characters)
                character.updateAction(&world, k_frameTime);
        });
    }

    for (btPairCachingGhostObject& ghost : ghosts) {
        meter.fallen += ghost.getWorldTransform().getOrigin().y() < 0;
        world.removeCollisionObject(&ghost);
    }
    return meter;
}

} // namespace

int main()
{
    // The default course has 50 boxes to a side on a floor 400 wide; 100,000 boxes make that 317
    // to a side and 2002 wide.
    const CrowdCourse course, crowded(k_manyBoxes);
    const Meter ours = WalkEntities(course, Form::Boxes, k_crowd);
    const Meter bullet = WalkBulletCharacters(course, Form::Boxes);
    const Meter oursOnMesh = WalkEntities(course, Form::Mesh, k_crowd);
    const Meter bulletOnMesh = WalkBulletCharacters(course, Form::Mesh);
    const Meter few = WalkEntities(course, Form::Boxes, k_fewWalkers);
    const Meter amongMany = WalkEntities(crowded, Form::Boxes, k_crowd);

    bullet.Print("btKinematicCharacterController, 1000", bullet, "itself");
    ours.Print("EntityUpdate, 1000", bullet, "Bullet's");
    few.Print("EntityUpdate, 10", few, "itself");
    // A ratio near 1 here means that a walker costs the same in a crowd of 1000 as in one of 10.
    ours.Print("EntityUpdate, 1000", few, "10 walkers");
    amongMany.Print("EntityUpdate, 1000, among 100,000 boxes", ours, "2,500 boxes");
    bulletOnMesh.Print("btKinematicCharacterController, 1000, mesh", bulletOnMesh, "itself");
    oursOnMesh.Print("EntityUpdate, 1000, mesh", bulletOnMesh, "Bullet's on the mesh");
    // Plain totals are enough here, since both crowds have 1000 walkers and 600 timed frames.
    fmt::print("ratio {:.3f}\n", ours.seconds / bullet.seconds);
}
