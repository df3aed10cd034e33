/*
 * Sets an enemy and the hero in one scene and checks how the two notice, chase, hurt and kill each
 * other. LoadEnemy builds the scene from an enemy template with overrides, and the tests then
 * place the hero or press its controls and step until a state or a health value shows the outcome.
 * The enemy is mostly given an empty path, so that it stays where it was put and the distances in
 * the tests hold.
 */
#include "engine/audio/audio_source.h"
#include "gameplay/enemy/enemy.h"
#include "gameplay/hero_fixture.h"

namespace {

class Enemies : public HeroTest {
protected:
    // An override for the template's "set" object. With no waypoints the enemy has nowhere to
    // patrol.
    static constexpr std::string_view k_noPath = R"("Body:WaypointManager.waypoints": [])";

    /// It waits out the spell of safety with which every Health begins.
    void LoadEnemy(std::string_view kind, float z, std::string_view set = {}, std::string_view more = {})
    {
        // The set text becomes members of the "set" object, while the more text follows the whole
        // enemy object in the scene's list and so has to begin with a comma.
        LoadHero(fmt::format(R"({{"name": "E", "template": "enemies/{}", "position": [0, 0, {}], "set": {{{}}}}}{})",
                             kind, z, set, more));
        StepSeconds(1.1);
    }

    static Enemy& enemy() { return Get<Enemy>("/E/Body"); }
    // State 1 is the chase. State 0 is the one in which the enemy follows its path.
    static bool chasing() { return enemy().states().index() == 1; }
    static void PutHero(Vec3 position) { hero().transform().position(position); }
};

TEST_F(Enemies, AChaserPatrolsSpotsChasesHurtsAndLosesTheHero)
{
    LoadEnemy("Chaser", 20);
    ASSERT_TRUE(StepUntil([] { return enemy().position().x < -2.5f; }));
    ASSERT_TRUE(StepUntil([] { return enemy().position().x > 2.5f; }));
    EXPECT_THAT(enemy().transform().forward(), IsNear(k_right, 0.01f));
    EXPECT_EQ(Watched("/E/Body/Model:Animator.state"), R"("Walk")");

    Hold("Movement", {0, 1});
    ASSERT_TRUE(StepUntil(chasing));
    Release("Movement");
    EXPECT_NEAR(Distance(enemy().position(), heroPosition()), 5.45, 0.2);

    ASSERT_TRUE(Reaches("Hurt"));
    EXPECT_EQ(hero().health().current(), 2);
    // A negative product with its own forward direction means that it moves backwards, here faster
    // than 3 units a second.
    EXPECT_LT(Dot(enemy().velocity, enemy().transform().forward()), -3) << "it recoils";

    // It spotted the hero at about 5.45 units, yet at 7 it keeps up the chase and at 9 it gives
    // up. The gap between the two ranges keeps it from wavering at the edge of its sight.
    PutHero(enemy().position() + Vec3(0, 0.5f, -7));
    Step();
    EXPECT_TRUE(chasing()) << "it sees further than it spots";
    PutHero(enemy().position() + Vec3(0, 0.5f, -9));
    Step();
    EXPECT_FALSE(chasing());
}

TEST_F(Enemies, ADeadHeroIsLostAndNotSpottedAgain)
{
    LoadEnemy("Chaser", 5, k_noPath);
    ASSERT_TRUE(chasing());
    hero().Die();
    // The hero still lies 5 units away, within spotting distance, so only its death can explain
    // the lost chase.
    Step(5);
    EXPECT_FALSE(chasing() || enemy().player());
}

TEST_F(Enemies, WithNoPathOrNobodyToFollowItComesToAStand)
{
    // State 0 lacks a path and state 1 lacks a player, as the hero is 20 units off. In both the
    // push of 8 units a second has to be braked to a stop about 2 units along x.
    for (const int stateIndex : {0, 1}) {
        LoadEnemy("Patroller", 20, k_noPath);
        enemy().states().Change(stateIndex);
        enemy().lateralVelocity({8, 0, 0});
        StepSeconds(1);
        EXPECT_THAT(enemy().position(), IsNear({2, 0.6f, 20}, 0.1f));
    }
}

TEST_F(Enemies, AHeroIsSparedFromAboveWhateverTheFall)
{
    // The rate and the height together set how far the hero falls in one frame, and so how deep it
    // may be in the enemy when the touch is first seen.
    for (const double rate : {30, 60, 144}) {
        for (const Vec3& from : {Vec3(0, 2.5f, 0), Vec3(0.3f, 4, 0), Vec3(0, 4.1f, 0.3f), Vec3(0.2f, 25, 0)}) {
            // Set before the load, so that the wait inside LoadEnemy runs at this rate too.
            fps = rate;
            LoadEnemy("Patroller", 20, R"("Body:WaypointManager.waypoints": [], "Body:Health.coolDown": 1000)");
            Find("/Hero/Attacks")->active(false); // Or it would bounce off before it touched.
            PutHero(Vec3(0, 0, 20) + from);
            ASSERT_TRUE(StepUntil([] { return heroPosition().y < 2.1f; }));
            // Three more frames give the touch time to do harm before the health is read.
            Step(3);
            EXPECT_EQ(hero().health().current(), 3) << rate << " " << testing::PrintToString(from);
        }
    }
}

TEST_F(Enemies, ASpinOrALandingKillsItAndLeavesTheHeroUnhurt)
{
    LoadEnemy("Patroller", 1.8f, k_noPath);
    Tap("Spin");
    EXPECT_TRUE(StepUntil([] { return enemy().health().isEmpty(); }, 0.5));
    EXPECT_EQ(hero().health().current(), 3);

    // A fresh scene brings a living enemy, now far off, so that the hero can be dropped on it from
    // above.
    LoadEnemy("Patroller", 20, k_noPath);
    PutHero({0.3f, 5, 20});
    EXPECT_TRUE(StepUntil([] { return enemy().health().isEmpty(); }, 1));
    // A speed upwards after the fall shows that the landing bounced the hero off.
    EXPECT_GT(hero().verticalVelocity().y, 9);
    EXPECT_EQ(hero().health().current(), 3);
}

TEST_F(Enemies, AHeroThatJumpsIntoItsSideIsHurt)
{
    LoadEnemy("Patroller", 1.3f, k_noPath);
    hero().velocity = {0, 4, 6};
    Step(2);
    // The hero must still be in the air here, or this would only test a touch on the ground.
    ASSERT_FALSE(hero().isGrounded());
    EXPECT_TRUE(Reaches("Hurt", 0.2));
}

TEST_F(Enemies, AThrownCrateKillsItAndItCanBeRevived)
{
    LoadEnemy("Patroller", 12, k_noPath, R"(, {"name": "Crate", "position": [0, 0.5, 1.2],
        "components": [{"type": "BoxCollider"}, {"type": "RigidBody"}, {"type": "Pickable"}]})");
    Tap("PickAndDrop");
    ASSERT_TRUE(hero().holding());
    Hold("Movement", {0, 1});
    // The hero runs on with the crate and lets go of it while moving, well short of the enemy at z
    // = 12.
    ASSERT_TRUE(StepUntil([] { return heroPosition().z > 4.5f; }));
    Tap("PickAndDrop");
    Release("Movement");

    ASSERT_TRUE(StepUntil([] { return enemy().health().isEmpty(); }, 2));
    EXPECT_TRUE(Get<AudioSource>("/E/Body").playing());
    // The hero is put into the body's side. The same offset hurts it once the enemy is revived, so
    // the lack of harm here comes from the enemy being dead.
    PutHero(enemy().position() + Vec3(0.5f, 0.41f, 0));
    StepSeconds(1);
    EXPECT_EQ(hero().health().current(), 3) << "the dead hurt nobody";
    EXPECT_EQ(Watched("/E/Body/Model:Animator.state"), R"("Squashed")");

    Destroy(Find("/Crate"));
    PutHero(enemy().position() + Vec3(0.5f, 0.41f, 0));
    enemy().Revive();
    EXPECT_TRUE(Reaches("Hurt", 0.2));
    StepSeconds(0.3);
    // The revival must also undo the squashed pose, so the model's body returns to its full scale.
    EXPECT_THAT(Get<Transform>("/E/Body/Model/Body").localScale(), IsNear(k_one, 0.1f));
}

TEST_F(Enemies, ASlowCrateDoesNoHarm)
{
    LoadEnemy("Patroller", 12, k_noPath, R"(, {"name": "Crate", "position": [0, 0.7, 6], "components": [
        {"type": "BoxCollider"}, {"type": "RigidBody", "gravity": false, "velocity": [0, 0, 4]}, {"type": "Pickable"}]})");
    StepSeconds(1);
    // The crate sets out from z = 6 and has to get past 11, right up to the enemy at 12. Otherwise
    // the enemy would survive merely because it was never reached.
    EXPECT_GT(Get<Transform>("/Crate").position().z, 11);
    EXPECT_FALSE(enemy().health().isEmpty());
}

} // namespace
