/*
 * Feeds raw device events in and checks what the bound actions report. Events change the state at
 * once, while Step ends the frame and clears what belongs to a single frame, such as presses,
 * releases and mouse motion. An action merges several controls into one state, so tests often use
 * two devices together.
 */
#include "engine/input/bindings.h"

#include "engine/input/devices.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Phase = PointerInput::Phase;

struct DevicesTest : WorldTest {
    Devices& devices = Service<Devices>();
    Bindings jump{"Jump", {{"Space"}, {"Gamepad/South"}}};
    Bindings move{"Move", {{"WASD"}, {"Gamepad/LeftStick"}, {"Mouse/Motion"}}};
};

TEST_F(DevicesTest, ATapBetweenTwoFramesIsSeenForOneFrame)
{
    devices.SetButton("Space", true);
    devices.SetButton("Space", false);
    // All three hold at once, because a press and release that both fall between two frames would
    // otherwise be missed.
    EXPECT_TRUE(jump.pressed() && jump.released() && jump.held());
    Step();
    EXPECT_FALSE(jump.pressed() || jump.released() || jump.held());
}

TEST_F(DevicesTest, ASecondControlNeitherPressesNorReleasesAHeldAction)
{
    devices.SetButton("Space", true);
    Step();
    devices.SetButton("Gamepad/South", true);
    EXPECT_FALSE(jump.pressed());
    Step();
    // The gamepad button still holds the action, so letting go of the key is not a release.
    devices.SetButton("Space", false);
    EXPECT_TRUE(jump.held() && !jump.released());
}

TEST_F(DevicesTest, TheControlPushedFurthestGivesValueAndDevice)
{
    // A push this small, about 0.07 long, counts as a resting stick and leaves no device active.
    devices.SetValue("Gamepad/LeftStick", {0.05f, 0.05f});
    EXPECT_EQ(move.activeDevice(), "");
    devices.SetValue("Gamepad/LeftStick", {0.3f, 0});
    EXPECT_EQ(move.activeDevice(), "Gamepad");

    // Key names are matched whatever their case. Two keys together are scaled to length 1, which
    // exceeds the stick's 0.3, so the keyboard decides the value.
    devices.SetButton("w", true);
    devices.SetButton("A", true);
    EXPECT_EQ(move.value(), Normalized(Vec2(-1, 1)));

    devices.MoveMouse({10, 10}, {3, 0});
    devices.MoveMouse({14, 10}, {4, 0});
    // Motion within a frame adds up, 3 + 4 = 7, and outweighs the keys. After the step it is gone,
    // and the keys still held take over again.
    EXPECT_EQ(move.value(), Vec2(7, 0));
    EXPECT_EQ(move.activeDevice(), "Mouse");
    Step();
    EXPECT_EQ(move.activeDevice(), "Keyboard");
}

TEST_F(DevicesTest, LosingTheFocusLeavesNothingHeld)
{
    devices.SetButton("Space", true);
    devices.SetButton("D", true);
    devices.SetMouseButton(1, true);
    devices.Touch(Phase::Down, 7, {5, 5});
    Step();

    devices.ReleaseAll();
    EXPECT_TRUE(jump.released() && !jump.held());
    EXPECT_EQ(move.value(), Vec2());
    EXPECT_FALSE(devices.mouseButton(1).held());
    // One entry is for the mouse button and one for the touch. They end as Cancel, not as an
    // ordinary release.
    ASSERT_EQ(devices.pointerInputs().size(), 2u);
    for (const PointerInput& input : devices.pointerInputs())
        EXPECT_EQ(input.phase, Phase::Cancel);
}

TEST_F(DevicesTest, AnActionSetWithAnUnknownControlOrARepeatedNameIsRefused)
{
    const auto faults = [&](const std::string& actions) {
        // An empty scene whose single asset is the action set, so each fault comes from the
        // actions passed in.
        return TryLoad(R"({"objects": [], "assets": {"Set": {"type": "ActionSet", "actions": )" + actions + "}}}");
    };
    EXPECT_THAT(faults(R"([{"name": "Go", "bindings": ["Spcae"]}])"), ElementsAre(HasSubstr("Spcae")));
    EXPECT_THAT(faults(R"([{"name": "Go"}, {"name": "Go"}])"), ElementsAre(HasSubstr("two actions")));
}

} // namespace
} // namespace engine
