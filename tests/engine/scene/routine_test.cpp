/*
 * Checks when routines started on a component run, wait and end. A routine runs at once up to its
 * first wait and goes on in later frames; `count` records how far it came, with steps of 1 and 100
 * telling its parts apart. Frames last 1/60 s here, so half a second is 30 of them.
 */
#include "engine/scene/scheduler.h"
#include "probe.h"

using namespace engine;

namespace {

class RoutineTest : public ProbeTest {
protected:
    Routine CountFrames()
    {
        for (;; co_await NextFrame())
            ++count;
    }

    // The wait is taken by value because the coroutine's frame must own it: a reference could
    // dangle once the caller's temporary is gone.
    template <class Wait>
    Routine CountAround(Wait wait)
    {
        ++count;
        co_await std::move(wait);
        ++count;
    }

    Probe& owner = AddProbe("owner");
    int count = 0;
};

TEST_F(RoutineTest, ItRunsToItsFirstWaitAndEvenNoSecondsLastUntilTheNextFrame)
{
    owner.on["FirstFrame"] = [&] { owner.StartRoutine(CountAround(Seconds(0))); };
    Step();
    EXPECT_EQ(count, 1);
    Step();
    EXPECT_EQ(count, 2);

    const RoutineHandle half = owner.StartRoutine(CountAround(Seconds(0.5f)));
    Step(29);
    EXPECT_TRUE(half.running());
    Step();
    EXPECT_FALSE(half.running());
}

TEST_F(RoutineTest, APauseHoldsScaledWaitsOnly)
{
    Time::timeScale(0);
    const RoutineHandle scaled = owner.StartRoutine(CountAround(Seconds(0)));
    const RoutineHandle frame = owner.StartRoutine(CountAround(NextFrame()));
    StepSeconds(1);
    EXPECT_TRUE(scaled.running());
    EXPECT_FALSE(frame.running());
}

TEST_F(RoutineTest, OneThatStopsItselfGoesOnToItsNextWaitAndNoFurther)
{
    RoutineHandle self;
    // A coroutine lambda reaches its captures through the closure, so the named `body` has to
    // outlive its routines; `stop` is copied into each routine's own frame.
    const auto body = [&](std::function<void()> stop) -> Routine {
        co_await NextFrame();
        stop();
        ++count;
        co_await NextFrame();
        count += 100;
    };
    // Deactivating must come last: the owner stays inactive, and a routine started on it then
    // would not run.
    const std::function<void()> ways[] = {[&] { self.Stop(); }, [&] { owner.StopAllRoutines(); },
                                          [&] { owner.object().active(false); }};
    for (const auto& stop : ways) {
        count = 0;
        self = owner.StartRoutine(body(stop));
        Step(3);
        EXPECT_EQ(count, 1);
        EXPECT_FALSE(self.running());
    }
}

TEST_F(RoutineTest, StoppingOneLeavesTheRoutineThatItWaitsFor)
{
    const auto outer = [&]() -> Routine {
        co_await CountAround(Seconds(0.1f));
        count += 100;
    };
    // The inner routine has counted 1 and goes on alone to 2; the stopped outer one never adds its
    // 100. The second run adds 1 + 1 + 100, which makes 104.
    owner.StartRoutine(outer()).Stop();
    StepSeconds(1);
    EXPECT_EQ(count, 2);

    owner.StartRoutine(outer());
    StepSeconds(1);
    EXPECT_EQ(count, 104);
}

TEST_F(RoutineTest, DisablingLetsRoutinesAndDelayedCallsGoOnButDeactivatingEndsRoutines)
{
    owner.StartRoutine(CountFrames());
    Service<Scheduler>().After(0, owner, [&] { count += 100; });
    owner.enabled(false);
    Step(2);
    // 1 at the start, 2 for the frames and 100 for the delayed call.
    EXPECT_EQ(count, 103);

    owner.object().active(false);
    // Started while inactive, it does not even reach its first count, and activation does not
    // bring it back.
    owner.StartRoutine(CountFrames());
    owner.object().active(true);
    Step(2);
    EXPECT_EQ(count, 103);
}

TEST_F(RoutineTest, OneThatFailsIsReportedAndTheOthersGoOn)
{
    const auto careless = [&]() -> Routine {
        co_await NextFrame();
        Ref<SceneObject>()->active(false);
    };
    const RoutineHandle failed = owner.StartRoutine(careless());
    owner.StartRoutine(CountFrames());
    Step(2);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(failed.running());
    EXPECT_EQ(count, 3);
}

} // namespace
