/*
 * Builds a navigation mesh over a flat sea with an island in it, then checks paths and an agent
 * that follows them. The colliders marked as sources decide what is walkable, and the mesh may be
 * built by a path request, by an explicit Build or in the scene's first frame. The turned island
 * makes distances easy to test: a point is outside it when |x| + |z| exceeds 28.28.
 */
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "support/world_fixture.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// A sea 200 wide with its surface at 0, and a square island 40 wide, turned 45 degrees, in its middle.
class NavMeshTest : public WorldTest {
protected:
    // The agent text becomes the last entry of the scene's list, after a comma, so it must be a
    // JSON object. "{}" adds an empty one. The sea's box is centred at -1 and 2 high, which puts
    // its surface at 0.
    void LoadSea(const std::string& agent)
    {
        Load(R"([
            { "name": "Navigation", "components": [{ "type": "NavMesh", "agentRadius": 3 }] },
            { "name": "Sea", "position": [0, -1, 0],
              "components": [{ "type": "BoxCollider", "size": [200, 2, 200], "trigger": true },
                             { "type": "NavMeshSource" }] },
            { "name": "Island", "position": [0, 0, 0], "rotation": [0, 45, 0],
              "components": [{ "type": "BoxCollider", "size": [40, 10, 40] },
                             { "type": "NavMeshSource", "walkable": false }] },
            )" +
             agent + "]");
    }

    static NavMesh& mesh() { return Get<NavMesh>("/Navigation"); }
};

TEST_F(NavMeshTest, WaysGoRoundTheIslandAndKeepTheirDistance)
{
    LoadSea("{}");
    const std::vector<Vec3> way = NavMesh::Current()->FindPath({-60, 0, 0}, {60, 0, 0});
    // The straight line would cross the island, so the way needs at least one point between its
    // ends.
    ASSERT_GE(way.size(), 3u);
    EXPECT_NEAR(way.front().x, -60, 0.5f);
    EXPECT_NEAR(way.back().x, 60, 0.5f);
    // The island's corner points at -x, 28.3 from its centre; the way keeps the agent's radius from its sides.
    for (std::size_t i = 1; i < way.size(); ++i)
        for (float t = 0; t <= 1; t += 0.05f) {
            const Vec3 point = glm::mix(way[i - 1], way[i], t);
            // The sum grows by 1.41 for each unit of distance from a side. A radius of 3 would
            // give about 32.5. The test asks for 30.28, which leaves room for the mesh's coarse
            // cells.
            EXPECT_GT(std::abs(point.x) + std::abs(point.z), 28.28f + 2) << point.x << ", " << point.z;
            EXPECT_NEAR(point.y, 0, 0.02f);
        }

    // A destination on land is reached as nearly as the sea allows: the island's middle is not walkable.
    const std::vector<Vec3> ashore = mesh().FindPath({-60, 0, 0}, {0, 0, 0});
    ASSERT_FALSE(ashore.empty());
    // The nearest reachable water lies the agent's radius of 3 from the shore, which is 3 * 1.41
    // in this sum.
    EXPECT_NEAR(std::abs(ashore.back().x) + std::abs(ashore.back().z), 28.28f + 3 * 1.41f, 3);
}

TEST_F(NavMeshTest, AnAreaTooLargeToBuildIsRefusedWithWhereItComesFrom)
{
    // The sea is 200 wide, and the mesh's cells 1.
    for (const Vec3& scale : {Vec3(2147483647, 1, 1), Vec3(50, 1, 1), Vec3(1, 1, 1e15f)}) {
        SCOPED_TRACE(scale.x + scale.z);
        // Each scale starts from a fresh world, so neither the objects nor the errors of the last
        // round carry over.
        Restart();
        LoadSea("{}");
        // The first scale makes the sea about 4e11 cells wide, more than a 32-bit integer can
        // count. The second gives only 10000 by 200 cells and is refused as well. The error must
        // name both the object and the setting that could be changed.
        Get<Transform>("/Sea").localScale(scale);
        EXPECT_FALSE(mesh().Build());
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(AllOf(HasSubstr("/Sea: its scale"), HasSubstr("/Navigation's cellSize"))));
    }
}

TEST_F(NavMeshTest, IsBuiltInTheScenesFirstFrameBeforeAnyAgentAsks)
{
    // Built on an agent's first request, the mesh of a large sea stalls a frame of play.
    LoadSea("{}");
    // The scene holds no agent and nothing asks for a path, so this step alone must cause the
    // build.
    Step();
    EXPECT_TRUE(mesh().built());
}

TEST_F(NavMeshTest, AnAgentSailsRoundBrakesAtItsStoppingDistanceAndWaitsWhileStopped)
{
    LoadSea(R"({ "name": "Boat", "position": [-60, 0.5, 0],
                 "components": [{ "type": "NavMeshAgent", "speed": 10, "acceleration": 20, "angularSpeed": 360,
                                  "stoppingDistance": 4, "baseOffset": 0.5 }] })");
    NavMeshAgent& agent = Get<NavMeshAgent>("/Boat");
    Transform& boat = Get<Transform>("/Boat");
    agent.SetDestination({60, 0, 0});
    // The path is there as soon as the destination is set, without a step. It is longer than the
    // straight 120 because of the detour.
    ASSERT_TRUE(agent.hasPath());
    EXPECT_GT(agent.remainingDistance(), 120);

    double closest = 1e9;
    ASSERT_TRUE(StepUntil(
        [&] {
            const Vec3 p = boat.position();
            closest = std::min<double>(closest, std::abs(p.x) + std::abs(p.z));
            EXPECT_NEAR(p.y, 0.5f, 0.02f);
            // Zero velocity alone would also be true before the boat sets off, so the remaining
            // distance is checked too. The 0.1 above the stopping distance allows for rounding.
            return agent.velocity() == k_zero && agent.remainingDistance() <= 4.1f;
        },
        30));
    EXPECT_GT(closest, 30);
    EXPECT_NEAR(Distance(boat.position(), Vec3(60, 0.5f, 0)), 4, 0.6f);
    // A value above 0.7 means that the bow is within about 45 degrees of the +x direction.
    EXPECT_GT(Dot(boat.forward(), k_right), 0.7f) << "it faces the way it came";

    agent.Stop();
    // A destination set while stopped is kept but not followed: the position must stay exactly the
    // same until Resume, which needs no new destination.
    agent.SetDestination({-60, 0, 0});
    const Vec3 held = boat.position();
    StepSeconds(1);
    EXPECT_EQ(boat.position(), held);
    agent.Resume();
    StepSeconds(1);
    EXPECT_GT(Distance(boat.position(), held), 3);
}

TEST_F(NavMeshTest, WithoutMarkedCollidersThereIsNoWay)
{
    Load(R"([{ "name": "Navigation", "components": [{ "type": "NavMesh" }] },
             { "name": "Boat", "components": [{ "type": "NavMeshAgent" }] }])");
    Get<NavMeshAgent>("/Boat").SetDestination({10, 0, 0});
    EXPECT_FALSE(Get<NavMeshAgent>("/Boat").hasPath());
    // One warning tells that there is nothing to walk on. The agent then stays where it is instead
    // of heading straight for its destination.
    EXPECT_EQ(TakeWarnings().size(), 1u);
    Step(10);
    EXPECT_EQ(Get<Transform>("/Boat").position(), k_zero);
}

} // namespace
