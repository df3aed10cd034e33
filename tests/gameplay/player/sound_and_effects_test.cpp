/*
 * Plays short scenes with the hero and checks which sounds are audible and which particles or
 * trails are showing. Sounds are looked up in the audio scene by their clip's score, so a test
 * sees what is really sounding and not just what was asked for. Particle checks tell an emitter
 * that is playing from particles still in the air, since some effects fade out and others vanish
 * at once.
 */
#include "engine/audio/audio_scene.h"
#include "gameplay/hero_fixture.h"
#include "gameplay/player/presentation/player_audio.h"
#include "gameplay/player/presentation/player_event_listener.h"
#include "gameplay/player/presentation/player_footsteps.h"
#include "gameplay/player/presentation/player_particles.h"
#include "gameplay/player/presentation/player_spin_trail.h"

#include <set>

namespace {

class HeroEffects : public HeroTest {
protected:
    static std::vector<uint64_t> Hear(Ref<AudioClip> clip)
    {
        // Returns ids and not a count, so that a caller who listens every frame can tell a new
        // sounding from one that goes on.
        std::vector<uint64_t> ids;
        for (const Sounding& sounding : Service<AudioScene>().Listen())
            if (sounding.score == clip->score())
                ids.push_back(sounding.id);
        return ids;
    }

    static bool Sounds(Ref<AudioClip> clip) { return !Hear(clip).empty(); }
};

TEST_F(HeroEffects, AVoiceCutsOffWhatWasSoundingAndAnEffectDoesNot)
{
    LoadHero();
    const PlayerAudio& audio = Get<PlayerAudio>("/Hero");
    hero().playerEvents.OnThrow.Invoke();
    EXPECT_TRUE(Sounds(audio.drop));
    Tap("Jump");
    ASSERT_TRUE(Reaches("Fall", 0.1));
    // Throwing and jumping share the one voice, so the jump's sound replaces the throw's.
    EXPECT_FALSE(Sounds(audio.drop));
    // The spin's voice cuts the jump; its whoosh, an effect, leaves the voice sounding.
    Tap("Spin");
    EXPECT_FALSE(Sounds(audio.jump[0]));
    EXPECT_TRUE(Sounds(audio.attack[0]) && Sounds(audio.spin));
}

TEST_F(HeroEffects, EachStrideSoundsLikeTheFirstEntryForItsGround)
{
    Load(R"([{"name": "Floor", "template": "terrain/Block", "position": [0, -0.5, 0], "scale": [99, 1, 99]},
             {"name": "Hero", "template": "Hero", "position": [0, 1.01, 0], "set": {".:PlayerFootsteps.surfaces": [
                 {"tag": "Surface/Grass", "footsteps": ["sounds/StepSand"], "landings": ["sounds/LandSand"]},
                 {"tag": "Surface/Grass", "footsteps": ["sounds/StepWood"]}]}}])");
    const PlayerFootsteps& feet = Get<PlayerFootsteps>("/Hero");
    Hold("Movement", {0, 1});
    // A step sounds for several frames and is heard in each of them; the set counts it once.
    std::set<uint64_t> steps;
    ASSERT_TRUE(StepUntil([&] {
        std::ranges::copy(Hear(feet.surfaces[0].footsteps[0]), std::inserter(steps, steps.end()));
        return heroPosition().z > 7;
    }));
    // Both entries carry the same tag. Five strides in 7 units, all with the first entry's clip,
    // show that the second never takes a turn.
    EXPECT_EQ(steps.size(), 5u);

    Tap("Jump");
    EXPECT_TRUE(StepUntil([&] { return Sounds(feet.surfaces[0].landings[0]); }, 2));
    // No entry has this tag, so the strides, which go on because the stick is still held, fall
    // back to the default sounds.
    Find("/Floor")->tag = "Surface/Metal";
    EXPECT_TRUE(StepUntil([&] { return Sounds(feet.defaultFootsteps[0]); }, 3));
}

TEST_F(HeroEffects, DustFollowsRunningLandingAndDashing)
{
    LoadHero({}, {0, 4, 0});
    const PlayerParticles& dust = Get<PlayerParticles>("/Hero");
    ASSERT_TRUE(Reaches("Fall"));
    ASSERT_TRUE(Reaches("Idle"));
    EXPECT_TRUE(dust.landDust->playing());

    Hold("Movement", {0, 1});
    Step(3);
    // After three frames the hero is still too slow to raise dust.
    EXPECT_FALSE(dust.walkDust->playing());
    StepSeconds(1);
    EXPECT_TRUE(dust.walkDust->playing());
    Tap("Jump");
    Step(2);
    // Both must be false: the emitter has stopped, yet the dust already raised is still there.
    EXPECT_FALSE(dust.walkDust->playing() || dust.walkDust->particles().empty()) << "it fades out";

    Tap("Dash");
    Step(5);
    EXPECT_FALSE(dust.speedTrails->particles().empty());
    ASSERT_TRUE(StepUntil([] { return state() != "Dash"; }));
    // Unlike the dust, the trails are cleared as soon as the dash ends.
    EXPECT_TRUE(dust.speedTrails->particles().empty());
}

TEST_F(HeroEffects, ARailSparksAndSingsUntilTheHeroLeavesIt)
{
    LoadHero(R"({"name": "Rail", "template": "terrain/Rail",
                 "set": {".:SplineContainer.points": [[0, 3, -2], [0, 3, 5], [0, 3, 12]]}})",
             {0, 6, 0});
    const AudioSource& loop = *Get<PlayerAudio>("/Hero").grindAudio;
    const ParticleSystem& sparks = *Get<PlayerParticles>("/Hero").grindTrails;
    ASSERT_TRUE(Reaches("RailGrind"));
    Step(5);
    EXPECT_TRUE(loop.playing() && !sparks.particles().empty());

    ASSERT_TRUE(Reaches("Fall"));
    // Allows a few frames after the rail's end for the loop to stop and the sparks to go.
    StepSeconds(0.15);
    EXPECT_TRUE(!loop.playing() && sparks.particles().empty());
}

TEST_F(HeroEffects, TheTrailShowsInTheHandDuringASpinWhichListenersHearOf)
{
    // The lamp switches itself off when it hears of the spin, so its active flag records that the
    // event arrived.
    LoadHero(R"({"name": "Lamp", "components": [{"type": "PlayerEventListener", "player": "/Hero",
                 "events": {"OnSpin": [{"call": "/Lamp.active", "with": false}]}}]})");
    const Ref<PlayerSpinTrail> spinTrail = FindComponent<PlayerSpinTrail>();
    const Trail& trail = *spinTrail->GetComponent<Trail>();
    EXPECT_FALSE(trail.enabled());

    Tap("Spin");
    Step(5);
    EXPECT_TRUE(trail.enabled());
    // The trail is a separate object that has to be moved along with the hand.
    EXPECT_THAT(trail.transform().position(), IsNear(spinTrail->hand->position()));
    EXPECT_FALSE(Find("/Lamp")->active());

    ASSERT_TRUE(Reaches("Idle"));
    EXPECT_FALSE(trail.enabled());
}

} // namespace
