/*
 * Loads replays from JSON text, steps a world through them and checks what game code then sees
 * through actions, Input and scene objects. Loading gives back a list of faults, empty when the
 * replay is accepted; its entries act later, as the world steps. A disabled action set reads as
 * zero, so a test enables the set before it looks at values.
 */
#include "engine/replay/replay.h"

#include "engine/content/library.h"
#include "engine/input/action_set.h"
#include "engine/input/input.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct ReplayTest : WorldTest {
    static Faults Play(std::string_view json) { return Service<Replay>().Load(json, "run.json"); }

    // The result is used after the local Loading has ended, so something else must keep the asset
    // alive. Repeated calls have to give the same set, or enabling it would not last.
    static ActionSet& PlayerActions()
    {
        Loading loading;
        return dynamic_cast<ActionSet&>(*Reader(loading, "").FindAsset("PlayerActions"));
    }
};

TEST_F(ReplayTest, EachEntryActsInItsFrameAndHoldsUntilTheNext)
{
    Load(R"([{"name": "Box"}])");
    // A frame 4 entry stands first, so the list need not be sorted by frame.
    ASSERT_THAT(Play(R"([
        {"frame": 4, "action": "Jump", "value": 0},
        {"frame": 2, "action": "Jump", "value": 1},
        {"frame": 2, "action": "Movement", "value": [0, 0.25]},
        {"frame": 2, "key": "C", "down": true}, {"frame": 3, "key": "C", "down": false},
        {"frame": 3, "axis": "Vertical", "value": -1},
        {"frame": 3, "pointer": [64, 36], "button": 1, "down": true},
        {"frame": 4, "set": "/Box:Transform.position", "value": [0, 5, 0]},
        {"frame": 5, "call": "/Box.active", "with": false}])"),
                IsEmpty());
    PlayerActions().Enable();
    const Ref<InputAction> jump = PlayerActions().Find("Jump");

    std::string seen;
    // Camera comes after the input stage, so the frame's entries have taken effect. Five steps
    // give - in frame 1, P in 2, H and the c of the released key in 3, R in 4 and - in 5.
    World::Current().OnStage(Stage::Camera, [&] {
        seen += jump->pressed() ? "P" : jump->held() ? "H" : jump->released() ? "R" : "-";
        seen += Input::KeyReleased("C") ? "c" : "";
    });
    Step(5);
    EXPECT_EQ(seen, "-PHcR-");
    EXPECT_EQ(PlayerActions().Find("Movement")->value(), Vec2(0, 0.25f));
    EXPECT_EQ(Input::Axis("Vertical"), -1);
    EXPECT_TRUE(Input::MouseButtonHeld(1));
    EXPECT_EQ(Input::mousePosition(), Vec2(64, 36));
    EXPECT_THAT(Find("/Box")->transform().position(), IsNear({0, 5, 0}));
    EXPECT_FALSE(Find("/Box")->active());

    PlayerActions().Disable();
    EXPECT_EQ(PlayerActions().Find("Movement")->value(), Vec2());
}

TEST_F(ReplayTest, ABadReplayIsRefusedWithThePlaceAndWhatWasExpected)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"(3)", "expected an object"},
        {R"({"frame": 1})", "\"pointer\""},
        {R"({"key": "C", "down": true})", "needs a \"frame\""},
        {R"({"frame": -1, "key": "C", "down": true})", "frame number"},
        {R"({"frame": 1, "key": "Cee", "down": true})", "Cee"},
        {R"({"frame": 1, "key": "C", "down": true, "value": 1})", "\"value\" does not go with \"key\""},
        {R"({"frame": 1, "action": "Jmup", "value": 1})", "Jmup"},
        {R"({"frame": 1, "action": "Jump", "value": "high"})", "high"},
        {R"({"frame": 1, "axis": "Diagonal", "value": 1})", "Horizontal"},
        {R"({"frame": 1, "pointer": [0, 0], "button": 9})", "0, 1 or 2"},
        {R"({"frame": 1, "set": "/Box.active"})", "needs a \"value\""},
    };
    // A good entry goes first, so the bad one must be reported as entry 2: places count from one.
    // Doubled braces are fmt's escape for single ones.
    for (const auto& [entry, message] : cases) {
        EXPECT_THAT(Play(fmt::format(R"([{{"frame": 1, "axis": "Vertical", "value": 1}}, {}])", entry)),
                    ElementsAre(AllOf(HasSubstr("run.json: entry 2"), HasSubstr(message))));
    }
    EXPECT_THAT(Play("[{"), ElementsAre(HasSubstr("run.json")));
    EXPECT_THAT(Play("{}"), ElementsAre(HasSubstr("a list")));
    // The good first entry would have set the axis to 1 in this frame; 0 shows that a refused
    // replay is dropped whole.
    Step();
    EXPECT_EQ(Input::Axis("Vertical"), 0);
}

TEST_F(ReplayTest, AnAddressThatLeadsNowhereInItsFrameIsAnError)
{
    // Addresses are looked up when their frame comes and not at load, so this replay is accepted
    // at first.
    ASSERT_THAT(Play(R"([{"frame": 1, "call": "/Nobody:Button.Click"}])"), IsEmpty());
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("run.json: entry 1")));
}

} // namespace
} // namespace engine
