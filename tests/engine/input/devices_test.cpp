#include "engine/input/bindings.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Phase = PointerInput::Phase;

struct DevicesTest : testing::Test {
    Devices devices;
    Bindings jump{devices, "Jump", {"Space", "Gamepad/South"}};
    Bindings move{devices, "Move", {"WASD", "Gamepad/LeftStick", "Mouse/Motion"}};
};

TEST_F(DevicesTest, ATapBetweenTwoFramesIsSeenForOneFrame)
{
    devices.SetButton("Space", true);
    devices.SetButton("Space", false);
    EXPECT_TRUE(jump.pressed() && jump.released() && !jump.held());
    devices.EndFrame();
    EXPECT_FALSE(jump.pressed() || jump.released());
}

TEST_F(DevicesTest, ASecondControlNeitherPressesNorReleasesAHeldAction)
{
    devices.SetButton("Space", true);
    devices.EndFrame();
    devices.SetButton("Gamepad/South", true);
    EXPECT_FALSE(jump.pressed());
    devices.EndFrame();
    devices.SetButton("Space", false);
    EXPECT_TRUE(jump.held() && !jump.released());
}

TEST_F(DevicesTest, TheControlPushedFurthestGivesValueAndDevice)
{
    devices.SetValue("Gamepad/LeftStick", {0.05f, 0.05f});
    EXPECT_EQ(move.activeDevice(), "");
    devices.SetValue("Gamepad/LeftStick", {0.3f, 0});
    EXPECT_EQ(move.activeDevice(), "Gamepad");

    devices.SetButton("w", true);
    devices.SetButton("A", true);
    EXPECT_EQ(move.value(), Normalized(Vec2(-1, 1)));

    devices.MoveMouse({10, 10}, {3, 0});
    devices.MoveMouse({14, 10}, {4, 0});
    EXPECT_EQ(move.value(), Vec2(7, 0));
    EXPECT_EQ(move.activeDevice(), "Mouse");
    devices.EndFrame();
    EXPECT_EQ(move.activeDevice(), "Keyboard");
}

TEST_F(DevicesTest, LosingTheFocusLeavesNothingHeld)
{
    devices.SetButton("Space", true);
    devices.SetButton("D", true);
    devices.SetMouseButton(1, true);
    devices.Touch(Phase::Down, 7, {5, 5});
    devices.EndFrame();

    devices.ReleaseAll();
    EXPECT_TRUE(jump.released() && !jump.held());
    EXPECT_EQ(move.value(), Vec2());
    EXPECT_FALSE(devices.mouseButton(1).held());
    ASSERT_EQ(devices.pointerInputs().size(), 2u);
    for (const PointerInput& input : devices.pointerInputs())
        EXPECT_EQ(input.phase, Phase::Cancel);
}

} // namespace
} // namespace engine
