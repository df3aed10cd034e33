/*
 * Feeds simulated pointer and key input to the boat and checks what reaches the joystick, the
 * guns, the cameras and the gauges. Held input is set first and takes effect as the world steps,
 * so the readings come after a step. The two control modes differ in what shows and in which part
 * reads a key, so the camera test boards afresh in each. The gauge test works the other way round:
 * it sets the hull's pose and velocity directly and reads the resulting text and needle.
 */
#include "boat_fixture.h"
#include "engine/scene/screen.h"
#include "engine/ui/action_pointers.h"
#include "gameplay/boat/simple_joystick.h"

#include <numbers>

namespace {

using ControlsTest = BoatTest;

TEST_F(ControlsTest, TheJoystickFollowsTheFingerWithinItsRangeOrDragsItsBaseAlong)
{
    // The joystick shows only in the mobile mode. Boarding also builds a fresh world, so the stick
    // is looked up after it.
    BoardIn(ControllerType::Mobile);
    SimpleJoystick& stick = *SimpleJoystick::Instance;
    const Vec2 center = CenterOf("/Boat/Interface/GameUI/Joystick");
    const auto stickPosition = [] {
        return Vec2(Get<Transform>("/Boat/Interface/GameUI/Joystick/Stick").localPosition());
    };
    const auto basePosition = [] {
        return Vec2(Get<Transform>("/Boat/Interface/GameUI/Joystick/Base").localPosition());
    };

    // The drag is measured from the joystick's centre, and the stick and base are local positions
    // after it. The values are the stick's offset from its base divided by its travel. A drag of
    // 80 with a movable base leaves the base at 80 - 60 = 20 and the value at 1; with a fixed base
    // the stick stops at 60. An axis that is switched off drops its part of the drag, so (12, 40)
    // on the horizontal axis gives 12 / 60 = 0.2 and 0.
    struct Case {
        bool moveBase;
        ControlMovementDirection axes;
        Vec2 drag;
        Vec2 stick, base, values;
    };
    // The boat's stick travels 60.
    const Case cases[] = {
        {true, ControlMovementDirection::Both, {80, 0}, {80, 0}, {20, 0}, {1, 0}},
        {false, ControlMovementDirection::Both, {80, 0}, {60, 0}, {0, 0}, {1, 0}},
        {true, ControlMovementDirection::Both, {-15, 30}, {-15, 30}, {0, 0}, {-0.25f, 0.5f}},
        {true, ControlMovementDirection::Horizontal, {12, 40}, {12, 0}, {0, 0}, {0.2f, 0}},
        {true, ControlMovementDirection::Vertical, {10, -48}, {0, -48}, {0, 0}, {0, -0.8f}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.drag.x << ", " << test.drag.y);
        stick.MoveBase = test.moveBase;
        stick.JoystickMoveAxis = test.axes;
        MoveMouse(center);
        SetMouseButton(true);
        Step();
        MoveMouse(center + test.drag);
        Step();
        EXPECT_THAT(stickPosition(), IsWithin(test.stick, 0.01f));
        EXPECT_THAT(basePosition(), IsWithin(test.base, 0.01f));
        EXPECT_NEAR(stick.HorizontalValue, test.values.x, 1e-4f);
        EXPECT_NEAR(stick.VerticalValue, test.values.y, 1e-4f);

        // Letting go must bring both the stick and the base home. The next case relies on it too,
        // since the centre was measured once, before the loop.
        SetMouseButton(false);
        Step();
        EXPECT_EQ(stick.HorizontalValue, 0);
        EXPECT_EQ(stick.VerticalValue, 0);
        EXPECT_EQ(stickPosition(), Vec2(0, 0));
        EXPECT_EQ(basePosition(), Vec2(0, 0));
    }
}

TEST_F(ControlsTest, AFingerOnTheJoystickDrivesTheBoatInTheMobileMode)
{
    BoardIn(ControllerType::Mobile);
    const Vec2 center = CenterOf("/Boat/Interface/GameUI/Joystick");
    MoveMouse(center);
    SetMouseButton(true);
    Step();
    // 100 is past the stick's travel of 60, so this is full throttle.
    MoveMouse(center + Vec2(0, 100));
    StepSeconds(3);
    EXPECT_GT(boat().CurrentSpeed(), 50);

    // The fire buttons fire while a finger holds them, and so do their keys.
    SetMouseButton(false);
    Step();
    for (const auto& press : {std::function<void(bool)>([this](bool down) {
                                  MoveMouse(CenterOf("/Boat/Interface/GameUI/Fire/MachineGun"));
                                  SetMouseButton(down);
                              }),
                              std::function<void(bool)>([](bool down) { SetKey("Space", down); })}) {
        const int rounds = guns().Ammo_Machinegun;
        press(true);
        StepSeconds(0.5);
        press(false);
        Step();
        EXPECT_EQ(canvas().isFiringUpdate, 0);
        // The rounds are counted half a second after the release, so a gun that went on firing
        // would use more than the 4, give or take 1, of the half second it was held.
        StepSeconds(0.5);
        EXPECT_NEAR(rounds - guns().Ammo_Machinegun, 4, 1);
    }
    const int missiles = guns().Ammo_Missile;
    MoveMouse(CenterOf("/Boat/Interface/GameUI/Fire/Missile"));
    SetMouseButton(true);
    StepSeconds(1);
    SetMouseButton(false);
    // A one-second hold has room for two missiles only if the first leaves at about the press and
    // the second 0.8 seconds later.
    EXPECT_EQ(missiles - guns().Ammo_Missile, 2) << "one every 0.8 seconds";

    // The keyboard's axes work the stick too, once the finger is gone; on foot they only walk the hero.
    SetKey("S", true);
    Step(2);
    EXPECT_EQ(SimpleJoystick::Instance->VerticalValue, -1);
    SetKey("S", false);
    PressBoardKey();
    SetKey("W", true);
    // Taken after leaving the boat. The fuel must then stay exactly equal with W held, so even a
    // little throttle reaching the engine on foot would show.
    const float fuel = tank().CurrentFuel;
    StepSeconds(1);
    EXPECT_EQ(SimpleJoystick::Instance->VerticalValue, 0);
    EXPECT_EQ(tank().CurrentFuel, fuel);
}

TEST_F(ControlsTest, TheCameraKeySwitchesInEitherModeOnlyWhileTheButtonIsInteractable)
{
    // With keyboard and mouse the interface reads C itself; in the mobile layout C presses the camera button, as a
    // finger would, and the interface's own reading of C is left out.
    for (const ControllerType mode : {ControllerType::KeyboardMouse, ControllerType::Mobile}) {
        SCOPED_TRACE(static_cast<int>(mode));
        BoardIn(mode);
        const bool keyboard = mode == ControllerType::KeyboardMouse;
        EXPECT_EQ(shown("/Boat/Interface/GameUI/Joystick"), !keyboard);
        EXPECT_EQ(Service<Screen>().cursorLocked, keyboard);
        // Each button names its key, as the hero's own do.
        for (const auto& [text, shows] :
             {std::pair{"Camera/Label", "Camera (C)"}, std::pair{"Fire/MachineGun/Key", "Space"},
              std::pair{"Fire/Missile/Key", "F"}})
            EXPECT_EQ(Get<Text>(fmt::format("/Boat/Interface/GameUI/{}", text)).text, shows);

        EXPECT_TRUE(shown("/Boat/AboardOnly/ChaseCamera"));
        TapKey("C");
        EXPECT_TRUE(shown("/Boat/Hull/CockpitCamera"));
        EXPECT_FALSE(shown("/Boat/AboardOnly/ChaseCamera"));

        // With the button disabled, C must leave the cockpit view as it is in both modes,
        // whichever part reads the key. The click after it is enabled again returns to the chase
        // view.
        canvas().button_CameraChange->interactable = false;
        TapKey("C");
        EXPECT_TRUE(shown("/Boat/Hull/CockpitCamera"));
        canvas().button_CameraChange->interactable = true;
        Click("/Boat/Interface/GameUI/Camera");
        EXPECT_FALSE(shown("/Boat/Hull/CockpitCamera"));

        if (!keyboard) {
            // Switching this component off takes away the way C reaches the button in the mobile
            // mode. The chase view shows at this point, so a second reader of C would reveal
            // itself by bringing the cockpit back.
            Get<ActionPress>("/Boat/Interface/GameUI/Joystick").enabled(false);
            TapKey("C");
            EXPECT_FALSE(shown("/Boat/Hull/CockpitCamera"))
                << "the interface itself reads C only with keyboard and mouse";
        }
    }
}

TEST_F(ControlsTest, TheGaugesShowPitchRollAndSpeed)
{
    LoadBay();
    Text& pitch = Get<Text>("/Boat/Interface/GameUI/Attitude/Pitch");
    Text& roll = Get<Text>("/Boat/Interface/GameUI/Attitude/Roll");
    // The text drops the fraction rather than rounding, so -9.7 shows as -9, and roll is shown
    // with its sign turned. The bar moves 1.5 units for each degree of pitch: -10 degrees puts it
    // at -15.
    for (const auto& [angles, pitchText, rollText] :
         {std::tuple{Vec3(-10, 0, 0), "-10*", "0*"}, std::tuple{Vec3(-9.7f, 0, 0), "-9*", "0*"},
          std::tuple{Vec3(0, 30, 20), "0*", "-20*"}}) {
        hull().eulerAngles(angles);
        Step();
        EXPECT_EQ(pitch.text, pitchText);
        EXPECT_EQ(roll.text, rollText);
        EXPECT_NEAR(Get<Transform>("/Boat/Interface/GameUI/Attitude/Bar").localPosition().y, angles.x * 1.5f, 0.05f);
    }

    hull().eulerAngles(k_zero);
    StepSeconds(1.2);
    WalkAboard();
    Transform& needle = Get<Transform>("/Boat/Interface/GameUI/Speed/Needle");
    const auto needleAngle = [&] { return SignedAngle(k_right, needle.rotation() * k_right, k_forward); };
    EXPECT_NEAR(needleAngle(), 45, 0.01f);
    // The needle rests at 45 degrees and sweeps 270 down to -225 at top speed. 10 m/s is 36 km/h,
    // half of 72, which gives 45 - 135 = -90. 30 m/s is 108 km/h and stays at the end of the
    // scale. A top speed of 0 must leave the needle at rest instead of dividing by zero.
    for (const auto& [maxSpeed, velocity, angle] :
         {std::tuple{72.0f, 10.0f, -90.0f}, std::tuple{72.0f, 30.0f, -225.0f + 360}, std::tuple{0.0f, 10.0f, 45.0f}}) {
        boat().MaxSpeed = maxSpeed;
        body().velocity({0, 0, velocity});
        Step();
        // Angles a whole turn apart count as equal, so -225 and 135 are the same reading.
        EXPECT_NEAR(std::remainder(needleAngle() - angle, 360.0f), 0, 1) << maxSpeed << " " << velocity;
    }
    // Halves go to the even neighbour.
    for (const auto& [speed, text] : {std::pair{2.5f, "2"}, std::pair{4.5f, "4"}, std::pair{5.5f, "6"}}) {
        body().velocity({0, 0, speed / 3.6f});
        Step();
        EXPECT_EQ(canvas().Text_Speed->text, text);
    }
}

} // namespace
