/*
 * Pins down when component hooks and stage callbacks run within a frame, and what ends with an
 * object, a scene or a world. Probes write their hooks into a shared journal; a test arranges
 * objects, steps the world and compares the journal with the expected text. Taking the journal
 * empties it, which also serves to drop what the set-up wrote. Destroy takes effect at the end of
 * the frame, so a Step stands between it and the checks.
 */
#include "engine/scene/scheduler.h"
#include "probe.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using LifecycleTest = ProbeTest;

TEST_F(LifecycleTest, AFrameRunsItsStagesInOrderAndComponentsInCreationOrder)
{
    Probe& a = AddProbe("a");
    Probe& b = AddProbe("b");
    // Switching a off and on must not move it behind b.
    a.enabled(false);
    a.enabled(true);
    // Registered in reverse, so the order seen comes from the stages and not from registration.
    const std::pair<Stage, const char*> stages[] = {{Stage::EndOfFrame, "end"},
                                                    {Stage::Camera, "camera"},
                                                    {Stage::Animation, "animation"},
                                                    {Stage::Simulation, "simulation"},
                                                    {Stage::Input, "input"}};
    for (const auto& [stage, name] : stages)
        World::Current().OnStage(stage, [this, name = name] { journal.push_back(name); });
    Service<Scheduler>().After(0, a, [&] { a.Note("Delayed"); });
    Destroy(b.object());
    TakeJournal();

    // A physics step is 1/50 s, so this frame holds exactly one. Though already destroyed, b still
    // gets its hooks until the frame ends.
    fps = 50;
    Step();
    EXPECT_EQ(TakeJournal(), "input a.FirstFrame b.FirstFrame a.PhysicsStep b.PhysicsStep simulation a.Frame b.Frame "
                             "a.Delayed animation a.AfterFrame b.AfterFrame camera b.Disable b.Destroy end");
}

TEST_F(LifecycleTest, PhysicsStepsFollowScaledTimeAndALongFrameIsCapped)
{
    AddProbe("a");
    const auto stepsIn = [&](double frameRate, float timeScale, int frames) {
        fps = frameRate;
        Time::timeScale(timeScale);
        journal.clear();
        Step(frames);
        return std::ranges::count(journal, "a.PhysicsStep");
    };
    // 60 frames at 60 a second make 1 s, or 50 steps of 0.02 s; half speed gives 25.
    EXPECT_EQ(stepsIn(60, 1, 60), 50);
    EXPECT_EQ(stepsIn(60, 0.5f, 60), 25);
    EXPECT_EQ(stepsIn(60, 0, 60), 0);
    // One frame of a whole second would need 50 steps but gets 5.
    EXPECT_EQ(stepsIn(1, 1, 1), 5);
}

TEST_F(LifecycleTest, CreationWaitsForActivationButNotForEnabling)
{
    Probe& probe = AddProbe("a", false);
    probe.enabled(false);
    Step();
    EXPECT_EQ(TakeJournal(), "");

    probe.object().active(true);
    Step();
    EXPECT_EQ(TakeJournal(), "a.Create");

    // No Step is needed here: enabling and activation call their hooks at once. Create does not
    // come again.
    probe.enabled(true);
    probe.object().active(false);
    probe.object().active(true);
    EXPECT_EQ(TakeJournal(), "a.Enable a.Disable a.Enable");
}

TEST_F(LifecycleTest, FirstFrameHooksCascadeAndPrecedeAComponentsOtherHooks)
{
    Probe& late = AddProbe("late", false);
    Probe& woken = AddProbe("woken", false);
    Probe& waker = AddProbe("waker");
    // The first-frame pass takes woken in while it runs, so woken gets Frame too. The oldest
    // probe, late, wakes when its place in the Frame pass has gone by: it gets FirstFrame and
    // AfterFrame but no Frame.
    waker.on["FirstFrame"] = [&] { woken.object().active(true); };
    waker.on["Frame"] = [&] { late.object().active(true); };
    TakeJournal();

    Step();
    EXPECT_EQ(TakeJournal(),
              "waker.FirstFrame woken.Create woken.Enable woken.FirstFrame woken.Frame waker.Frame "
              "late.Create late.Enable late.FirstFrame late.AfterFrame woken.AfterFrame waker.AfterFrame");
}

TEST_F(LifecycleTest, AnEmptyReferenceIsReportedAndTheFrameGoesOn)
{
    const Ref<SceneObject> gone = SceneObject::Create("gone");
    Destroy(gone);
    EXPECT_TRUE(gone) << "until the end of the frame";
    Step();
    // Even if a new object takes the freed place, the old reference must stay empty and not turn
    // to it.
    SceneObject::Create("successor");

    AddProbe("careless").on["Frame"] = [&] { journal.push_back(gone->name); };
    AddProbe("next");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("/careless"), HasSubstr("Probe"))));
    // Nothing stands between the two Frame entries: the failed read ended the hook before
    // push_back could add a name.
    EXPECT_THAT(TakeJournal(), HasSubstr("careless.Frame next.Frame careless.AfterFrame"));
}

TEST_F(LifecycleTest, DestructionTakesChildrenAndWhatDestroyHooksDestroy)
{
    Probe& parent = AddProbe("parent");
    const Ref<Probe> child = AddProbe("child");
    const Ref<Probe> other = AddProbe("other");
    child->transform().SetParent(parent.transform());
    child->on["Destroy"] = [&] { Destroy(other->object()); };
    Destroy(child->object());
    Destroy(parent.object());
    // The child is destroyed directly and through its parent, and the parent twice, yet the
    // child's hook must run once.
    Destroy(parent.object());
    Step();
    EXPECT_FALSE(child);
    EXPECT_FALSE(other);
    EXPECT_EQ(std::ranges::count(journal, "child.Destroy"), 1);
}

TEST_F(LifecycleTest, ASceneLoadSparesOnlySurvivors)
{
    const Ref<Probe> doomed = AddProbe("doomed");
    const Ref<Probe> survivor = AddProbe("survivor");
    const Ref<Probe> child = AddProbe("child");
    child->transform().SetParent(survivor->transform());
    survivor->object().SurviveSceneLoads();
    // The load ends doomed itself, with no Step before the check. The child is spared through its
    // parent.
    Load("[]");
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(survivor && child);
}

TEST_F(LifecycleTest, AWorldSeesNothingOfTheOneBeforeIt)
{
    struct Tally {
        int count = 0;
    };
    Restart(7);
    const float firstDraw = RandomRange(0.0f, 1.0f);
    const Ref<Probe> old = AddProbe("old");
    old->object().SurviveSceneLoads();
    Service<Tally>().count = 3;
    Service<Scheduler>().After(0.1f, *old, [this] { journal.push_back("stale"); });
    Step();
    Time::timeScale(0);

    Restart(7);
    TakeJournal();
    EXPECT_FALSE(old);
    EXPECT_EQ(Service<Tally>().count, 0);
    EXPECT_EQ(RandomRange(0.0f, 1.0f), firstDraw);
    // The old world's call, due after 0.1 s, would fall in this second, and a time scale still at
    // 0 would hold the clock at 0.
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Time::time(), 1);
    EXPECT_EQ(TakeJournal(), "");
}

} // namespace
