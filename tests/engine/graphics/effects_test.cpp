/*
 * Runs particle systems and trails frame by frame and counts what is alive. Playing and stopping a
 * system acts on the systems below it as well. The expected counts come from rates, bursts and
 * lifetimes measured against steps of a sixtieth of a second, so they depend on the exact number
 * of steps.
 */
#include "engine/graphics/particle_system.h"
#include "engine/graphics/trail.h"

#include "support/world_fixture.h"

using namespace engine;
using EffectsTest = WorldTest;

TEST_F(EffectsTest, PlayingAndStoppingReachChildrenAndLeaveGameplaysRandomStreamAlone)
{
    // Restart puts the random stream back to its beginning, so the same draw at the end of the
    // test proves that no particle took a number from it.
    const int firstDraw = RandomRange(0, 1 << 30);
    Restart();
    Load(R"([{"name": "Dust", "components": [{"type": "ParticleSystem", "loop": true, "rate": 20, "lifetime": [2, 2]}],
              "children": [{"name": "Grit", "components": [{"type": "ParticleSystem", "burst": 7, "lifetime": [2, 2]}]}]}])");
    ParticleSystem &dust = Get<ParticleSystem>("/Dust"), &grit = Get<ParticleSystem>("/Dust/Grit");
    for (int frame = 0; frame < 61; ++frame) {
        // Playing what already plays must change nothing: starting again each frame would repeat
        // the burst of 7. At 20 a second, 61 frames give 20 whole particles, none older than their
        // 2 seconds.
        dust.Play();
        Step();
    }
    EXPECT_EQ(dust.particles().size(), 20u);
    EXPECT_EQ(grit.particles().size(), 7u);

    dust.Stop();
    // Stopping ends the emission but leaves living particles to finish. After about 1.5 seconds
    // none has reached its lifetime of 2.
    StepSeconds(0.5);
    EXPECT_FALSE(dust.playing() || grit.playing());
    EXPECT_EQ(dust.particles().size(), 20u);

    dust.StopAndClear();
    EXPECT_TRUE(dust.particles().empty() && grit.particles().empty());
    Step(2);
    EXPECT_TRUE(Service<ParticleSystems>().empty());
    EXPECT_EQ(RandomRange(0, 1 << 30), firstDraw);
}

TEST_F(EffectsTest, ASpawnedEffectTakesItsLatePoseWaitsOutAPauseAndRemovesItselfAfterItsChildren)
{
    Load(R"([{"name": "Splash", "components": [{"type": "ParticleSystem", "playOnEnable": true, "destroyWhenDone": true,
                                                "burst": 1, "speed": [0, 0], "size": [1, 1], "lifetime": [0.2, 0.2]}],
              "children": [{"name": "Mist", "components": [{"type": "ParticleSystem", "burst": 1, "lifetime": [1, 1]}]}]}])");
    // Moved and scaled after loading but before the first step. The burst must use this later
    // pose, so its particle sits at (4, 5, 6) with size 1 * 3.
    Get<Transform>("/Splash").position({4, 5, 6});
    Get<Transform>("/Splash").localScale(Vec3(3));
    Step();
    Time::timeScale(0);
    // Ten times the particle's lifetime passes while time is stopped, and it must still be there.
    StepSeconds(2);
    const auto particles = Get<ParticleSystem>("/Splash").particles();
    ASSERT_EQ(particles.size(), 1u);
    EXPECT_THAT(particles[0].position, IsNear({4, 5, 6}));
    EXPECT_FLOAT_EQ(particles[0].size, 3);

    Time::timeScale(1);
    StepSeconds(0.9);
    // The splash itself ended after 0.2 seconds, but the mist below it lives for 1, so the object
    // must remain. It goes once the total passes 1 second.
    EXPECT_FALSE(Get<ParticleSystem>("/Splash").playing());
    StepSeconds(0.2);
    EXPECT_FALSE(Find("/Splash"));
}

TEST_F(EffectsTest, ATrailLeavesAGapWhileItIsNotEmittingAndFadesAway)
{
    Load(R"([{"name": "Tip", "components": [{"type": "Trail", "lifetime": 1}]}])");
    Trail& trail = Get<Trail>("/Tip");
    // Four emitting frames leave four points. The third is the first after the pause, so it alone
    // of the last two starts a new stretch instead of being joined across the gap.
    for (const bool emitting : {true, true, false, true, true}) {
        trail.emitting(emitting);
        trail.transform().Translate(k_forward);
        Step();
    }
    ASSERT_EQ(trail.points().size(), 4u);
    EXPECT_TRUE(trail.points()[2].starts);
    EXPECT_FALSE(trail.points()[3].starts);

    trail.emitting(false);
    StepSeconds(1.1);
    EXPECT_TRUE(trail.points().empty());
    EXPECT_TRUE(Service<Trails>().empty());
}
