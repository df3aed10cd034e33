/*
 * Plays the bay scene forward step by step and judges the enemy by what can be observed: its
 * position, its agent's velocity and the missiles alive in the scene. The first test leaves the
 * boat out of range and only watches. The second moves the boat to set offsets from the enemy,
 * first near and then far, and runs the whole fight once for each of two control modes.
 */
#include "boat_fixture.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "gameplay/boat/enemy_ai.h"
#include "gameplay/boat/missile_script.h"

namespace {

using EnemyTest = BoatTest;

/// Whether a point at sea level lies on the rocky island that the enemy patrols round.
bool OnTheRock(Vec3 point)
{
    // A square 50 wide about x 0, z 130. Its edge does not count: z 105 gives exactly 25 and is
    // off the rock.
    return std::abs(point.x) < 25 && std::abs(point.z - 130) < 25;
}

TEST_F(EnemyTest, ItPatrolsRoundTheIslandWhileTheBoatIsOutOfRange)
{
    LoadBay();
    Transform& enemy = Get<Transform>("/Enemy");
    const NavMeshAgent& agent = Get<NavMeshAgent>("/Enemy");
    Vec3 start = enemy.position();
    float travelled = 0;
    int arrivals = 0;
    bool wasMoving = false;
    for (int second = 0; second < 300; ++second) {
        for (int frame = 0; frame < 60; ++frame) {
            const Vec3 before = enemy.position();
            Step();
            travelled += Distance(before, enemy.position());
            // Checked at each step and not once a round, since a cut across a corner of the rock
            // could begin and end within 60 steps.
            ASSERT_FALSE(OnTheRock(enemy.position())) << testing::PrintToString(enemy.position());
        }
        const bool moving = agent.velocity() != k_zero;
        // Counts a change from moving to still between two samples, so a long halt counts once. A
        // halt that falls between samples is not seen, which is why the test asks for at least two
        // arrivals and no exact number.
        arrivals += wasMoving && !moving;
        wasMoving = moving;
    }
    EXPECT_GT(travelled, 150);
    EXPECT_GE(arrivals, 2);
    EXPECT_NEAR(enemy.position().y, 0.5f, 0.01f);
    EXPECT_EQ(FindComponents<MissileScript>().size(), 0u) << "it holds its fire";
    EXPECT_NE(enemy.position(), start);
}

TEST_F(EnemyTest, InRangeItTurnsItsLauncherAndFiresUntilTheBoatSinksAndTheHeroSwimsOn)
{
    for (const ControllerType mode : {ControllerType::KeyboardMouse, ControllerType::Mobile}) {
        SCOPED_TRACE(static_cast<int>(mode));
        BoardIn(mode, static_cast<std::uint64_t>(mode));
        EnemyAI& enemy = Get<EnemyAI>("/Enemy");
        // Closer than 30 it only turns its launcher toward the boat.
        const Vec3 position = enemy.transform().position();
        // The offset is about 25.5 long (the root of 625 + 25), inside the 30 within which no
        // missile may appear.
        PlaceBoat(position + Vec3(25, 0, -5), 0);
        StepSeconds(6);
        EXPECT_EQ(FindComponents<MissileScript>().size(), 0u);
        const Transform& launcher = Get<Transform>("/Enemy/Turret/Launcher");
        const Vec3 aim = launcher.forward(), toBoat = hull().position() - launcher.position();
        // Heights are dropped so that only the bearing counts. A product of 0.9 lets the launcher
        // be about 26 degrees off.
        EXPECT_GT(Dot(Normalized(Vec3(aim.x, 0, aim.z)), Normalized(Vec3(toBoat.x, 0, toBoat.z))), 0.9f);

        PlaceBoat(position + Vec3(0, 0, -70), 0);
        bool fired = false;
        ASSERT_TRUE(StepUntil(
            [&] {
                // Gathered at each step because the missiles may be gone by the time the boat
                // sinks. The wait itself ends when the controller's Instance is cleared.
                fired |= !FindComponents<MissileScript>().empty();
                return !BoatController::Instance;
            },
            300))
            << "the boat still has " << boat().Health;
        EXPECT_TRUE(fired);
        EXPECT_FALSE(aboard());
        EXPECT_TRUE(hero().GetComponent<EntityController>()->enabled());

        // Missiles still in flight find no boat, and the enemy goes back to its patrol.
        StepSeconds(10);
        Hold("Movement", {0, 1});
        const Vec3 from = hero().transform().position();
        StepSeconds(3);
        Release("Movement");
        EXPECT_GT(Distance(hero().transform().position(), from), 2);
        EXPECT_TRUE(Find("/Enemy"));
    }
}

} // namespace
