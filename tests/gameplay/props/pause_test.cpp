/*
 * Checks that a pause freezes a timed effect and that the effect then goes on exactly where it
 * left off. Each entry of the table describes an object, an optional call that starts it, a value
 * to watch and the moment to pause. Begin builds the scene afresh and steps to that moment, and
 * TraceFor records the watched value after each step. The test does this once without a pause and
 * once with one, and compares the two traces, so both runs must go through the same steps from the
 * same start.
 */
#include "gameplay/props/props_fixture.h"

namespace {

// One row of the table below. It holds only pointers to string literals and plain numbers, which
// lets the table be constexpr.
struct TimedEffect {
    const char* name;
    /// The inside of the object /It. The hero stands at the origin.
    const char* object;
    /// Called to start the effect, if it does not start by itself.
    struct {
        // Null when there is nothing to call, because the effect runs from the load or is set off
        // by the hero.
        const char* address = nullptr;
        // Passed on as text, so a path carries its own quotes inside the literal, while a bool
        // stands bare.
        const char* with = "";
    } start;
    // An object's path, then a component and its property after a colon, or just .active for the
    // object itself.
    const char* watched;
    double pauseAt; ///< Seconds after the start.
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing case,
// instead of the bytes of the struct.
void PrintTo(const TimedEffect& effect, std::ostream* out)
{
    *out << effect.name;
}

// The hero at the origin stands on this platform, which sets it off without a call. Three entries
// pause the same cycle at different moments: at 0.9 s in the shaking, at 1.6 s in the fall, and at
// 3 s ahead of the return.
constexpr const char* k_falling = R"("template": "platforms/Falling", "position": [0, 0.005, 0])";
// Paused twice as well: at 0.5 s, while the deck still waits at its first waypoint, and at 1.5 s,
// when it is on its way.
constexpr const char* k_shuttle = R"("template": "platforms/Moving", "position": [9, 1, 0])";
constexpr const char* k_itemBox = R"("template": "props/ItemBox", "position": [9, 3, 0],
    "set": {"Coin:Collectable.ghostingDuration": 0})";
constexpr const char* k_patroller = R"("template": "enemies/Patroller", "position": [0, 0, 20])";
constexpr const char* k_position = "/It:Transform.position";

// For each entry the watched value must differ between the first and the last step of the 2 s
// after pauseAt, or the test rejects the entry. LifeTime, for example, expires at 1 s and is
// paused at 0.5 s, so its model vanishes about a quarter of the way through the trace.
constexpr TimedEffect k_effects[] = {
    {"Ghosting", R"("template": "props/Coin", "position": [0, 1, 0])", {}, "/It/Model.active", 0.25},
    {"Payout",
     R"("template": "props/Heart", "position": [0, 1, 0], "set": {".:Collectable.times": 9,
        ".:Collectable.onCollect": [{"call": ".:Health.Increase", "with": 1}]},
        "components": [{"type": "Health", "max": 99}])",
     {},
     "/It:Health.current",
     0.95},
    {"LifeTime",
     R"("template": "props/Coin", "position": [9, 1, 0],
        "set": {".:Collectable.hasLifeTime": true, ".:Collectable.lifeTimeDuration": 1})",
     {},
     "/It/Model.active",
     0.5},
    {"Bouncing",
     R"("template": "props/Coin", "position": [30, 1, 0], "set": {".:Collectable.usePhysics": true})",
     {},
     k_position,
     0.5},
    {"ItemRising", k_itemBox, {"/It:ItemBox.Collect", R"("/Hero")"}, "/It/Coin:Transform.position", 0.1},
    {"ItemHovering", k_itemBox, {"/It:ItemBox.Collect", R"("/Hero")"}, "/It/Coin/Model.active", 0.5},
    {"ToggleDelay",
     R"("components": [{"type": "Toggle", "state": false, "delay": 1}])",
     {"/It:Toggle.Set", "true"},
     "/It:Toggle.state",
     0.5},
    {"Mover", R"("template": "props/Gate", "position": [9, 0, 0])", {"/It:Mover.ApplyOffset"}, k_position, 0.5},
    {"Sign",
     R"("template": "props/Sign", "position": [9, 0, 0])",
     {"/It:Sign.Show"},
     "/It/Bubble:Transform.localScale",
     0.1},
    {"Typewriter",
     R"("components": [{"type": "Text"},
        {"type": "TypewriterEffect", "textUI": ".", "fullText": "Mind the gap"}])",
     {},
     "/It:Text.text",
     0.25},
    {"Flash", R"("components": [{"type": "Image"}, {"type": "Flash"}])", {"/It:Flash.Trigger"}, "/It:Image.color", 0.3},
    {"Fader", R"("components": [{"type": "Image"}, {"type": "Fader"}])", {"/It:Fader.FadeIn"}, "/It:Image.color", 0.3},
    {"Recovery", R"("components": [{"type": "Health"}])", {}, "/It:Health.recovering", 0.5},
    {"Rotator", R"("components": [{"type": "Rotator"}])", {}, "/It:Transform.eulerAngles", 0.5},
    {"Floater", R"("components": [{"type": "Floater"}])", {}, k_position, 0.5},
    {"Fan", R"("template": "props/Fan")", {}, "/Hero:Transform.position", 0.3},
    {"Conveyor", R"("template": "props/Conveyor", "position": [0, 0.005, 0])", {}, "/Hero:Transform.position", 0.5},
    {"Buoyancy",
     R"("tag": "Volume/Water", "position": [20, 2, 0],
        "components": [{"type": "BoxCollider", "size": [9, 4, 9], "trigger": true}],
        "children": [{"name": "Crate", "template": "props/Crate"}])",
     {},
     "/It/Crate:Transform.position",
     0.3},
    {"WaypointWait", k_shuttle, {}, "/It/Deck:Transform.position", 0.5},
    {"MovingPlatform", k_shuttle, {}, "/It/Deck:Transform.position", 1.5},
    {"RotatingPlatform",
     R"("template": "platforms/Rotating", "position": [9, 1, 0])",
     {},
     "/It:Transform.eulerAngles",
     0.5},
    {"GridPlatform",
     R"("template": "platforms/Grid", "position": [9, 5, 0])",
     {"/It:GridPlatform.Move"},
     "/It/Hinge:Transform.up",
     0.25},
    {"Shaking", k_falling, {}, k_position, 0.9},
    {"Falling", k_falling, {}, k_position, 1.6},
    {"Returning", k_falling, {}, "/It:FallingPlatform.falling", 3},
    {"EnemyWalk", k_patroller, {}, "/It/Body:Transform.position", 0.3},
    {"EnemyWait", k_patroller, {}, "/It/Body:WaypointManager.index", 1.4},
};

class APause : public PropsTest, public testing::WithParamInterface<TimedEffect> {
protected:
    using Trace = std::vector<std::string>;

    void Begin()
    {
        const TimedEffect& effect = GetParam();
        Restart();
        // The doubled braces come out as single ones, so the entry's text becomes the inside of an
        // object named It, the name on which the watched paths rely.
        LoadHero(fmt::format(R"({{"name": "It", {}}})", effect.object));
        if (effect.start.address)
            Call(effect.start.address, effect.start.with);
        StepSeconds(effect.pauseAt);
    }

    Trace TraceFor(double seconds)
    {
        Trace trace;
        // Takes one entry per step: 2 s at 60 frames a second gives 120. Values are kept as text,
        // so traces are compared exactly, without a tolerance.
        while (trace.size() < seconds * fps) {
            Step();
            trace.push_back(Watched(GetParam().watched));
        }
        return trace;
    }
};

INSTANTIATE_TEST_SUITE_P(Each, APause, testing::ValuesIn(k_effects));

TEST_P(APause, HoldsTheEffectWhichThenGoesOnAsIfThereHadBeenNone)
{
    Begin();
    const Trace unpaused = TraceFor(2);
    ASSERT_NE(unpaused.front(), unpaused.back()) << "the effect must be under way";

    Begin();
    Time::timeScale(0);
    // The pause outlasts the 2 s trace, so an effect that ignored it would have time to show a
    // change.
    const Trace paused = TraceFor(3.1);
    // This compares the paused steps only with one another. A jump in the very first of them would
    // show in the next comparison, as the resumed trace would then be shifted.
    EXPECT_THAT(paused, testing::Each(paused.front()));
    Time::timeScale(1);
    EXPECT_EQ(TraceFor(2), unpaused);
}

} // namespace
