/*
 * Plays the part of the input hardware by writing straight to the Devices service. The setters
 * step no frame; Tap, TapKey and Click do, so that the world sees the input.
 */
#include "support/world_fixture.h"

#include "engine/input/devices.h"
#include "engine/ui/layout.h"

using namespace engine;

void WorldTest::Hold(std::string_view action, Vec2 value)
{
    Service<Devices>().SetAction(action, value);
}

void WorldTest::Release(std::string_view action)
{
    Hold(action, {});
}

void WorldTest::Tap(std::string_view action)
{
    Hold(action);
    Step();
    // Comes after the step, so the world sees the release only in the next frame.
    Release(action);
}

void WorldTest::SetKey(std::string_view key, bool down)
{
    Service<Devices>().SetButton(key, down);
}

void WorldTest::TapKey(std::string_view key)
{
    SetKey(key, true);
    Step();
    SetKey(key, false);
    Step();
}

Vec2 WorldTest::CenterOf(std::string_view path)
{
    return PlacementOf(*Find(path)).center();
}

void WorldTest::MoveMouse(Vec2 position)
{
    Devices& devices = Service<Devices>();
    // The motion is the way from the old position, so it is worked out before the move.
    devices.MoveMouse(position, position - devices.mousePosition());
}

void WorldTest::SetMouseButton(bool down, int button)
{
    Service<Devices>().SetMouseButton(button, down);
}

void WorldTest::Touch(PointerInput::Phase phase, Vec2 position, std::int64_t finger)
{
    Service<Devices>().Touch(phase, finger, position);
}

void WorldTest::Click(std::string_view path)
{
    MoveMouse(CenterOf(path));
    // Press and release both come before the single step, so one frame receives the whole click.
    SetMouseButton(true);
    SetMouseButton(false);
    Step();
}
