/*
 * Runs an Animator on a small puppet through simulated time and checks what its controller does to
 * the objects. Puppet wraps the controller settings under test in a fixed scene, and Start loads
 * that and returns the Animator. The tests then set parameters or call Play, step frames and read
 * the pose, with linear keys so that the expected figures can be worked out by hand. The last test
 * only tries to load bad settings.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/shape_renderer.h"
#include "support/world_fixture.h"

using namespace engine;
using testing::Contains;
using testing::HasSubstr;

namespace {

class AnimatorTest : public WorldTest {
protected:
    // The settings are spliced in as further members of the controller's JSON object, so they come
    // without outer braces. Arm rests at y = 7, which tells an undriven arm from one that a track
    // has put at 0.
    static std::string Puppet(const std::string& controllerSettings)
    {
        return R"({ "assets": { "Moves": { "type": "AnimatorController", )" + controllerSettings + R"( } },
            "objects": [ { "name": "Puppet", "components": [ { "type": "Animator", "controller": "Moves" } ],
                "children": [ { "name": "Arm", "position": [0, 7, 0], "components": [ { "type": "ShapeRenderer" } ] },
                              { "name": "Hat" } ] } ] })";
    }

    Animator& Start(const std::string& controllerSettings)
    {
        Load(Puppet(controllerSettings));
        return Get<Animator>("/Puppet");
    }

    static Transform& arm() { return Get<Transform>("/Puppet/Arm"); }
};

// It names no start state, so the arm keeps its rest pose until Play or Show. Slide gives no
// length and lasts one second: x is 3 after half of it.
const std::string k_slide = R"("parameters": { "Show": "Trigger", "Rate": "Float" },
    "states": { "Slide": { "ease": "Linear", "tracks": { "Arm.position": { "0": [0, 0, 0], "1": [6, 0, 0] } } },
                "Paced": { "speedParameter": "Rate", "loop": true, "ease": "Linear",
                           "tracks": { "Arm.position": { "0.25": [0, 0, 0], "0.75": [4, 0, 0] } } } },
    "transitions": [ { "to": "Slide", "when": ["Show"] } ])";

TEST_F(AnimatorTest, TracksDriveTransformsColoursAndFlagsAndHoldTheirLastKey)
{
    // Key times are fractions of the state's length, not seconds. A path that begins with a dot
    // means the Animator's own object, and a bare value in place of keys holds throughout.
    Start(R"("start": "Wave", "states": { "Wave": { "length": 2, "ease": "Linear", "tracks": {
        "Arm.rotation": { "0": [0, 0, 0], "1": [0, 360, 0] }, ".scale": [2, 2, 2],
        "Arm:ShapeRenderer.color": { "0": "#000000", "1": "#ff0000" }, "Hat.active": { "0": true, "0.5": false } } } })");

    // Half a second of two is 0.25: a quarter of 360 degrees turns forward to the right, and red
    // stands at 0.25. The hat's flag does not blend and stays true until 0.5.
    StepSeconds(0.5);
    EXPECT_THAT(arm().forward(), IsNear(k_right));
    EXPECT_THAT(arm().lossyScale(), IsNear({2, 2, 2}));
    EXPECT_NEAR(Get<ShapeRenderer>("/Puppet/Arm").color().r, 0.25f, 1e-4f);
    EXPECT_TRUE(Find("/Puppet/Hat")->active());

    StepSeconds(3);
    EXPECT_EQ(Get<ShapeRenderer>("/Puppet/Arm").color(), k_red);
    EXPECT_FALSE(Find("/Puppet/Hat")->active());
}

TEST_F(AnimatorTest, ALoopRunsRoundAtItsParametersRate)
{
    Animator& animator = Start(k_slide);
    animator.Play("Paced");
    animator.SetFloat("Rate", 2);
    // At rate 2 this reaches 1.0, the loop's seam. From the key at 0.75 round to the one at 1.25
    // that is half way, so x is 2 between 4 and 0.
    StepSeconds(0.5);
    EXPECT_NEAR(arm().localPosition().x, 2, 1e-3f) << "half way from the last key round to the first";
    animator.speed = 0.5f;
    // The two rates multiply: 2 * 0.5 = 1, so 0.75 seconds lead from the seam to the key at 0.75.
    StepSeconds(0.75);
    EXPECT_NEAR(arm().localPosition().x, 4, 1e-3f);
}

TEST_F(AnimatorTest, TheFirstTransitionThatAppliesIsTakenAndATriggerWaitsForIt)
{
    Animator& animator = Start(R"("parameters": { "Mood": "Integer", "Is Busy": "Bool", "Poke": "Trigger" },
        "start": "Calm", "states": { "Calm": {}, "Cross": {}, "Flinch": { "length": 0.5 } },
        "transitions": [ { "from": ["Flinch"], "to": "Calm", "exitTime": 1 },
                         { "from": ["Calm"], "to": "Flinch", "when": ["Poke", "!Is Busy"] },
                         { "to": "Cross", "when": ["Mood >= 2"] } ])");
    // Being busy holds Flinch back while the trigger stays set. The calls after it must change
    // nothing: a float for an integer parameter, an unknown parameter, an unknown state and a
    // layer that is not there.
    animator.SetBool("Is Busy", true);
    animator.SetTrigger("Poke");
    animator.SetFloat("Mood", 5);
    animator.SetInteger("Unknown", 5);
    animator.Play("Unknown");
    animator.Play("Cross", 3);
    Step(3);
    EXPECT_EQ(animator.state(), "Calm");

    animator.SetBool(Animator::Id("Is Busy"), false);
    // The exit time is a fraction too: 1 means all of Flinch's 0.5 seconds. At 0.45 it still runs,
    // and at 0.65 it is over.
    StepSeconds(0.45);
    EXPECT_EQ(animator.state(), "Flinch");
    StepSeconds(0.2);
    EXPECT_EQ(animator.state(), "Calm") << "the trigger was used up";

    Call("/Puppet:Animator.SetInteger", R"(["Mood", 2])");
    Step();
    EXPECT_EQ(Watched("/Puppet:Animator.state"), R"("Cross")");
}

TEST_F(AnimatorTest, ALayerFadesInOverTheOneBelowAndOutAgainWithoutAJump)
{
    // The unconditional way to Off is listed second, so it gets its turn only when Up is false.
    // Off has no tracks and lets the rest pose through.
    Animator& animator = Start(R"("parameters": { "Up": "Bool" },
        "layers": [ { "states": { "Off": {}, "Raised": { "tracks": { "Arm.position": [0, 11, 0] } } },
            "transitions": [ { "to": "Raised", "when": ["Up"], "fade": 1 }, { "to": "Off", "fade": 1 } ] } ])");
    animator.SetBool("Up", true);
    // Half faded in: 7 + 0.5 * (11 - 7) = 9. Fading out then starts from that 9, not from 11, and
    // half way down to 7 is 8.
    StepSeconds(0.5);
    EXPECT_NEAR(arm().localPosition().y, 9, 1e-3f);
    animator.SetBool("Up", false);
    StepSeconds(0.5);
    EXPECT_NEAR(arm().localPosition().y, 8, 1e-3f);
    StepSeconds(1);
    EXPECT_EQ(arm().localPosition().y, 7);
}

TEST_F(AnimatorTest, PlayLetsARunningStateGoOnUnlessGivenATime)
{
    Animator& animator = Start(k_slide);
    // Thirty frames are half a second, so x is 3. Were each call to restart the state, x would
    // never get past one frame's worth, 0.1.
    for (int frame = 0; frame < 30; ++frame) {
        Call("/Puppet:Animator.Play", R"("Slide")");
        Step();
    }
    EXPECT_NEAR(arm().localPosition().x, 3, 1e-3f);
    animator.Play("Slide", 0, 1);
    Step();
    EXPECT_EQ(arm().localPosition().x, 6);
    animator.Play("Slide");
    Step();
    EXPECT_NEAR(arm().localPosition().x, 0.1f, 1e-3f) << "one that has ended starts over";
}

TEST_F(AnimatorTest, WhatItIsToldBeforeItsCreationHookCountsAndDeactivationRewinds)
{
    // An object that loads inactive has not had its creation hook run, so this Play comes before
    // it.
    std::string scene = Puppet(k_slide);
    Load(scene.insert(scene.find(R"("name": "Puppet")"), R"("active": false, )"));
    Get<Animator>("/Puppet").Play("Slide", 0, 1);
    Find("/Puppet")->active(true);
    Step();
    EXPECT_EQ(arm().localPosition().x, 6);

    // With no start state to return to, rewinding leaves the arm in the pose it was loaded with.
    Find("/Puppet")->active(false);
    Find("/Puppet")->active(true);
    Step();
    EXPECT_THAT(arm().localPosition(), IsNear({0, 7, 0}));
}

TEST_F(AnimatorTest, OnlyUnscaledTimeRunsWhilePausedAndADestroyedTargetIsLeftOut)
{
    Animator& animator = Start(k_slide);
    Time::timeScale(0);
    Call("/Puppet:Animator.SetTrigger", R"("Show")");
    StepSeconds(0.5);
    EXPECT_EQ(arm().localPosition().x, 0);
    animator.unscaledTime = true;
    StepSeconds(0.5);
    EXPECT_NEAR(arm().localPosition().x, 3, 1e-3f);

    // Slide is only about half through, so its track still runs with no Arm to move. The steps
    // just have to get by without it.
    Destroy(arm().object());
    Step(3);
}

TEST_F(AnimatorTest, BadControllersAreRefusedAtLoad)
{
    // Each case pairs settings with a part of the message they must produce. In the last, the
    // times are judged in the order written, 1 before 0.
    const std::pair<std::string, std::string> cases[] = {
        {R"("start": "Nap")", "start: expected the name of a state"},
        {R"("states": { "A": {} }, "transitions": [ { "to": "A", "when": ["Go > 1"] } ])", "expected a parameter"},
        {R"("states": { "A": { "speedParameter": "Go" } })", "a float parameter"},
        {R"("states": { "A": { "tracks": { "Leg.position": [0, 0, 0] } } })", "no object at \"Leg\""},
        {R"("states": { "A": { "tracks": { "Arm:ShapeRenderer.hue": 1 } } })", "nothing that can be set"},
        {R"("states": { "A": { "tracks": { "Arm.scale": true } } })", "Arm.scale: expected"},
        {R"("states": { "A": { "tracks": { "Hat.active": { "1": true, "0": false } } } })", "times that rise"},
    };
    for (const auto& [settings, fault] : cases)
        EXPECT_THAT(TryLoad(Puppet(settings)), Contains(HasSubstr(fault))) << settings;
}

} // namespace
