/*
 * Drives a DeviceReader with SDL events and a virtual gamepad, and checks what reaches the world's
 * Devices. Events go through SDL's own queue, and nothing arrives until Poll runs, so each change
 * is followed by a Poll before the expectations.
 */
#include "host/device_reader.h"

#include "support/world_fixture.h"

#include <SDL.h>

namespace host {
namespace {

using namespace engine;

class DeviceReaderTest : public WorldTest {
protected:
    // A fatal assertion needs a function that returns void, and leaves only that function: the
    // test itself runs on.
    void Poll() { ASSERT_TRUE(reader.Poll(devices)); }

    // SDL_Event is a union whose members all begin with the type, so a caller sets the type
    // through the member that it fills in.
    void Send(SDL_Event event)
    {
        SDL_PushEvent(&event);
        Poll();
    }

    // Must be declared before the reader, which is built on it and has to be destroyed first.
    Window window{Window::Kind::Offscreen, {800, 400}};
    DeviceReader reader{window};
    Devices& devices = Service<Devices>();
};

TEST_F(DeviceReaderTest, LosingTheFocusOrMinimisingLeavesNothingHeld)
{
    // The second round presses both controls afresh, so it also shows that they work again after a
    // loss.
    for (const Uint8 loss : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
        Send({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_LSHIFT}}});
        Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}});
        EXPECT_TRUE(devices.control("LeftShift").held());
        EXPECT_TRUE(devices.control("Mouse/Right").held());

        Send({.window = {.type = SDL_WINDOWEVENT, .event = loss}});
        EXPECT_FALSE(devices.control("LeftShift").held());
        EXPECT_FALSE(devices.control("Mouse/Right").held());
    }
}

TEST_F(DeviceReaderTest, FingersAreToldApartAndCountFromTheBottomLeft)
{
    // SDL gives fingers as shares of the window, with y down from the top. In 800 x 400, (0.25,
    // 0.75) becomes x = 0.25 * 800 = 200 and y = (1 - 0.75) * 400 = 100. The finger at y = 0 is on
    // the top edge, so it lands at 400.
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.25f, .y = 0.75f}});
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 8, .x = 0.5f, .y = 0}});

    const auto inputs = devices.pointerInputs();
    ASSERT_EQ(inputs.size(), 2u);
    EXPECT_NE(inputs[0].id, inputs[1].id);
    EXPECT_EQ(inputs[0].position, Vec2(200, 100));
    EXPECT_EQ(inputs[1].position, Vec2(400, 400));
}

TEST_F(DeviceReaderTest, ALockedCursorReportsMotionButStaysInTheMiddle)
{
    reader.SetCursor(false, true);
    // SDL's yrel grows downwards, so -4 is reported as 4 upwards. The position (790, 10) must be
    // ignored in favour of the middle of the window.
    Send({.motion = {.type = SDL_MOUSEMOTION, .x = 790, .y = 10, .xrel = 30, .yrel = -4}});
    EXPECT_EQ(devices.control("Mouse/Motion").value, Vec2(30, 4));
    EXPECT_EQ(devices.mousePosition(), Vec2(400, 200));
}

TEST_F(DeviceReaderTest, AGamepadWorksFromPluggingInToUnplugging)
{
    // SDL otherwise drops joystick input while no window has the focus, and an offscreen window
    // gets none.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    // Lets the reader see the new device and open it. SDL_JoystickFromInstanceID finds only
    // joysticks that are open, so the assertion below also checks that.
    Poll();
    SDL_Joystick* gamepad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_TRUE(gamepad);

    SDL_JoystickSetVirtualButton(gamepad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    // The axis minimum is stick up in SDL, but +1 in Devices.
    SDL_JoystickSetVirtualAxis(gamepad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    Poll();
    EXPECT_TRUE(devices.control("Gamepad/South").held());
    EXPECT_THAT(devices.control("Gamepad/LeftStick").value, IsWithin(Vec2(0, 1), 0.001f));

    // The button and the stick are still pushed here, so unplugging alone must bring both to rest.
    SDL_JoystickDetachVirtual(index);
    Poll();
    EXPECT_FALSE(devices.control("Gamepad/South").held());
    EXPECT_EQ(devices.control("Gamepad/LeftStick").value, Vec2(0));
}

} // namespace
} // namespace host
