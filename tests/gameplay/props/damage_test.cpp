/*
 * Checks what hurts the hero, what spares it, and how breakable or living targets answer its
 * attacks. Most tests drive the hero by held or tapped input until it meets a hazard, then read
 * its health, which starts at 3 and loses 1 per hit. Where several cases share a test, the scene
 * is restarted between them so that damage from one does not count in the next.
 */
#include "engine/graphics/renderer.h"
#include "gameplay/entity/breakable.h"
#include "gameplay/level/level.h"
#include "gameplay/props/props_fixture.h"

using DamageTest = PropsTest;

TEST_F(DamageTest, SpikesHurtAHeroThatWalksIntoThem)
{
    LoadHero(Prop("Spikes", {0, 0, 3}));
    // The spikes are only 3 units away, so without this wait the hero could touch them while its
    // health still takes nothing.
    StepSeconds(1.1);
    Hold("Movement", {0, 1});
    ASSERT_TRUE(Reaches("Hurt"));
    EXPECT_EQ(hero().health().current(), 2);
    EXPECT_LT(hero().velocity.z, 0);
}

TEST_F(DamageTest, AHazardThatHurtsFromAboveIsSafeFromTheSide)
{
    LoadHero(Prop("Spikes", {0, 0, 3}, R"(".:Hazard.isSolid": true, ".:Hazard.damageOnlyFromAbove": true)"));
    Hold("Movement", {0, 1});
    StepSeconds(2);
    EXPECT_EQ(hero().health().current(), 3);

    Release("Movement");
    // The same hazard is now met from above. Clearing the velocity removes what is left of the
    // walk, so the hero drops straight down from y 4.
    hero().transform().position({0, 4, 3});
    hero().velocity = k_zero;
    EXPECT_TRUE(Reaches("Hurt"));
}

TEST_F(DamageTest, AHazardThatHurtsFromAboveSparesAHeroThatStandsOrWalksOnIt)
{
    const std::string floor = R"({"name": "Hot", "position": [0, -0.25, 0], "components": [
        {"type": "BoxCollider", "size": [8, 0.5, 8]}, {"type": "Hazard", "isSolid": true, "damageOnlyFromAbove": true}]})";
    const std::string spikes =
        Prop("Spikes", {0, 0, 0}, R"(".:Hazard.isSolid": true, ".:Hazard.damageOnlyFromAbove": true)");
    // The start heights decide what each case tests. The floor's top is at -0.25 + 0.25 = 0, and
    // 1.01 puts the hero's centre just above standing height there. On the spikes 1.71 is a start
    // without a real drop, while 1.9 makes the hero fall by about 0.2, which is already enough to
    // hurt.
    const struct {
        const char* name;
        std::string objects;
        Vec3 start;
        std::function<void()> act;
        bool hurt;
    } cases[] = {
        {"stands", floor, {0, 1.01f, 0}, [this] { StepSeconds(3); }, false},
        {"walks",
         floor,
         {0, 1.01f, -3},
         [this] {
             Hold("Movement", {0, 1});
             StepSeconds(1);
         },
         false},
        {"walks off",
         spikes,
         {0, 1.71f, 0},
         [this] {
             Hold("Movement", {0, 1});
             StepSeconds(1.5);
         },
         false},
        {"hops",
         floor,
         {0, 1.01f, 0},
         [this] {
             StepSeconds(0.5);
             Tap("Jump");
             StepSeconds(1.5);
         },
         true},
        {"drops a little",
         spikes,
         {3, 1.01f, 0},
         [this] {
             StepSeconds(1.1); // The hero's health takes nothing in its first second.
             hero().transform().position({0, 1.9f, 0});
             StepSeconds(1);
         },
         true},
    };
    for (const auto& [name, objects, start, act, hurt] : cases) {
        SCOPED_TRACE(name);
        Restart();
        LoadHero(objects, start);
        act();
        EXPECT_EQ(hero().health().current(), hurt ? 2 : 3);
    }
}

TEST_F(DamageTest, AKillZoneSparesOnlyAHeroThatHasFinished)
{
    for (const bool finished : {false, true}) {
        Restart();
        LoadHero(Prop("KillZone", {0, 3, 0}), {0, 6, 0});
        // Set before the first step, so the flag holds for the whole fall from y 6 into the zone
        // at y 3.
        Level::instance()->isFinished = finished;
        StepSeconds(1);
        EXPECT_EQ(hero().isAlive(), finished);
    }
}

TEST_F(DamageTest, AFlashThatIsRestartedAndPausedEndsAtTheModelsOwnColour)
{
    LoadHero(R"({"name": "Dummy", "components": [{"type": "ShapeRenderer", "color": [0, 0, 1]},
                 {"type": "Health", "coolDown": 0}, {"type": "HitFlash", "renderers": ["."]}]})");
    const Renderer& model = Get<Renderer>("/Dummy");
    // With coolDown at 0 the second hit counts although it comes 0.2 s after the first, and it
    // restarts the flash before that has faded.
    for (int hit = 0; hit < 2; ++hit) {
        Get<Health>("/Dummy").Damage(1);
        EXPECT_GT(model.color().r, 0.9f);
        StepSeconds(0.2);
    }
    PauseFor(1);
    // The model's own red is 0, so this value is a flash caught part of the way through its fade,
    // 0.2 s after the second hit. Had the flash run on during the pause, red would be lower.
    EXPECT_NEAR(model.color().r, 0.57f, 0.05f);
    StepSeconds(0.4);
    EXPECT_EQ(model.color(), (Color{0, 0, 1, 1}));
}

TEST_F(DamageTest, ACrateSurvivesALandingButNotASpinOrAStomp)
{
    for (const char* attack : {"Spin", "Stomp"}) {
        Restart();
        LoadHero(Prop("Crate", {0, 0.5f, 0}), {0, 3, 0});
        StepSeconds(1);
        EXPECT_FALSE(Get<Breakable>("/Crate").broken());

        // The stomp is made from the air, so the hero jumps for 0.3 s first. The spin starts from
        // where the hero stands, on the crate.
        if (attack == std::string_view("Stomp")) {
            Hold("Jump");
            StepSeconds(0.3);
        }
        Tap(attack);
        StepSeconds(2);
        EXPECT_TRUE(Get<Breakable>("/Crate").broken()) << attack;
        EXPECT_FALSE(Find("/Crate/Model")->active());
        EXPECT_NEAR(PositionOf("/Crate").y, 0.5f, 0.1f);
        EXPECT_EQ(hero().health().current(), 3);
    }
}

TEST_F(DamageTest, TheHeroBouncesOffAnEntityThatItLandsOnAndRecoilsFromOneThatItSpinsInto)
{
    LoadHero(R"({"name": "Twin", "template": "Hero", "position": [0, 1.01, 1.5],
                 "set": {".:PlayerInputManager.enabled": false}})");
    Player& twin = Get<Player>("/Twin");
    // Together with the disabled input and the inactive attacks, this leaves the twin a passive
    // target: it neither follows the test's key presses nor strikes back.
    twin.manualUpdate = true;
    Find("/Twin/Attacks")->active(false);
    StepSeconds(1.1);

    Tap("Spin");
    ASSERT_TRUE(StepUntil([&] { return twin.health().current() == 2; }, 1));
    EXPECT_LT(hero().velocity.z, -4);

    StepSeconds(3);
    // The twin's position is read afresh, as the spin may have shifted it. Starting 4 units above
    // it brings the hero down on top, and the step in which health drops to 1 is the landing, so
    // the velocity read next is the bounce.
    hero().transform().position(PositionOf("/Twin") + k_up * 4.0f);
    ASSERT_TRUE(StepUntil([&] { return twin.health().current() == 1; }, 1));
    EXPECT_GT(hero().velocity.y, 9);
}
