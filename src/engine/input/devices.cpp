/*
 * Keeps the current value of controls and scripted actions, and turns changes of value into
 * presses and releases that last until the frame ends. The setters funnel into Set, which raises
 * the flags and lists the control in m_changed; EndFrame goes through that list to lower them
 * again. Mouse and finger events are also queued in order by Record, and that queue is emptied at
 * the same moment.
 */
#include "engine/input/devices.h"

#include "engine/input/control_names.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace engine {
namespace {

using Phase = PointerInput::Phase;

constexpr std::string_view k_mouseButtons[k_mouseButtonCount] = {"Mouse/Left", "Mouse/Right", "Mouse/Middle"};
constexpr std::string_view k_motion = "Mouse/Motion";
constexpr std::string_view k_wheel = "Mouse/Wheel";

/// Four buttons that are also read as one stick.
struct DirectionPad {
    std::string_view name, up, down, left, right;
};

constexpr DirectionPad k_directionPads[] = {
    {"WASD", "W", "S", "A", "D"},
    {"Arrows", "Up", "Down", "Left", "Right"},
    {"Gamepad/DPad", "Gamepad/Up", "Gamepad/Down", "Gamepad/Left", "Gamepad/Right"},
};

// Control::device is only a view, so this returns literals, which outlive any control.
std::string_view DeviceOf(std::string_view controlName)
{
    for (const std::string_view device : {"Mouse", "Gamepad", "Screen"}) {
        if (controlName.starts_with(device))
            return device;
    }
    return "Keyboard";
}

} // namespace

Devices::Devices()
{
    World::Current().OnStage(Stage::EndOfFrame, [this] { EndFrame(); });
}

void Devices::SetButton(std::string_view name, bool down)
{
    SetValue(name, {down, 0});
    UpdateDirectionPads();
}

void Devices::SetValue(std::string_view name, Vec2 value)
{
    Control& target = control(name);
    // A worn stick never quite returns to its centre.
    const bool drifting = target.device == "Gamepad" && Length(value) < k_deadZone;
    // Unknown names share m_nothing, so writing to it would make all of them read as moved.
    if (&target != &m_nothing)
        Set(target, drifting ? Vec2() : value);
}

void Devices::SetAction(std::string_view name, Vec2 value)
{
    Set(action(name), value);
}

void Devices::MoveMouse(Vec2 position, Vec2 motion)
{
    m_mousePosition = position;
    // Moves within a frame add up: (3, 0) and then (2, 1) read as (5, 1), until EndFrame zeroes
    // the sum.
    SetValue(k_motion, control(k_motion).value + motion);
    Record({Phase::Move, k_mousePointer, position});
}

void Devices::SetMouseButton(int button, bool down)
{
    // The range is tested here too, because m_nothing is never held and a press of button 7 would
    // otherwise go on to index the table. A repeated state records no second event.
    if (button < 0 || button >= k_mouseButtonCount || mouseButton(button).held() == down)
        return;
    SetValue(k_mouseButtons[button], {down, 0});
    Record({down ? Phase::Down : Phase::Up, k_mousePointer, m_mousePosition, button});
}

void Devices::TurnWheel(Vec2 notches)
{
    SetValue(k_wheel, control(k_wheel).value + notches);
}

void Devices::Touch(Phase phase, std::int64_t finger, Vec2 position)
{
    if (phase == Phase::Down)
        m_fingers.push_back(finger);
    else if (phase != Phase::Move)
        std::erase(m_fingers, finger);
    Record({phase, finger, position});
}

void Devices::Release(std::string_view device)
{
    for (auto& [name, each] : m_controls) {
        // Controls already at rest are left untouched by Set, so they report no release.
        if (each.device == device)
            Set(each, {});
    }
}

void Devices::ReleaseAll()
{
    // The cancels come before the controls are reset, since held() is what tells which buttons
    // need one.
    for (int button = 0; button < k_mouseButtonCount; ++button) {
        if (mouseButton(button).held())
            Record({Phase::Cancel, k_mousePointer, m_mousePosition, button});
    }
    // Touch erases the cancelled finger from m_fingers, which is what ends this loop.
    while (!m_fingers.empty())
        Touch(Phase::Cancel, m_fingers.back(), m_pointerPosition);
    for (auto& [name, each] : m_controls)
        Set(each, {});
}

void Devices::EndFrame()
{
    m_pointerInputs.clear();
    if (m_changed.empty())
        return;
    // Assigned directly, since going through Set would flag a release and list the control again.
    // Leaving early above is fine for these two: the mouse setters move them through Set, which
    // puts them in m_changed.
    control(k_motion).value = control(k_wheel).value = {};
    for (Control* changed : m_changed)
        changed->pressed = changed->released = false;
    m_changed.clear();
}

Control& Devices::control(std::string_view name)
{
    // The map holds usual spellings only, so a name written that way skips the search through the
    // tables.
    if (const auto known = m_controls.find(name); known != m_controls.end())
        return known->second;
    const auto usualName = FindControlName(name);
    return usualName ? FindOrAdd(m_controls, *usualName, DeviceOf(*usualName)) : m_nothing;
}

Control& Devices::action(std::string_view name)
{
    return FindOrAdd(m_actions, name, "Script");
}

const Control& Devices::mouseButton(int button)
{
    return button >= 0 && button < k_mouseButtonCount ? control(k_mouseButtons[button]) : m_nothing;
}

Control& Devices::FindOrAdd(Controls& controls, std::string_view name, std::string_view device)
{
    const auto known = controls.find(name);
    // A std::map never moves its elements, which keeps the pointers in m_changed and the
    // references given to callers valid as more are added.
    return known != controls.end() ? known->second : controls.emplace(name, Control{device}).first->second;
}

void Devices::Set(Control& target, Vec2 value)
{
    if (target.value == value)
        return;
    const bool wasHeld = target.held();
    target.value = value;
    // Only crossing the press point counts: a trigger going from 0.2 to 0.6 is pressed with 0.6 as
    // its valueAtPress, and moving on to 0.9 changes neither.
    if (!wasHeld && target.held()) {
        target.pressed = true;
        target.valueAtPress = value;
    }
    // Or-ed in, so that a release survives a second press in the same frame.
    target.released |= wasHeld && !target.held();
    if (std::ranges::find(m_changed, &target) == m_changed.end())
        m_changed.push_back(&target);
}

void Devices::UpdateDirectionPads()
{
    const auto axis = [&](std::string_view plus, std::string_view minus) {
        // Opposite buttons cancel out. W and D together give (1, 1), normalized to about (0.71,
        // 0.71), so diagonals are no faster.
        return control(plus).value.x - control(minus).value.x;
    };
    for (const DirectionPad& pad : k_directionPads)
        Set(control(pad.name), Normalized(Vec2(axis(pad.right, pad.left), axis(pad.up, pad.down))));
}

void Devices::Record(const PointerInput& input)
{
    m_pointerPosition = input.position;
    // A fast mouse reports many moves a frame, of which only the last matters.
    const bool repeatsMove = input.phase == Phase::Move && !m_pointerInputs.empty() &&
                             m_pointerInputs.back().phase == Phase::Move && m_pointerInputs.back().id == input.id;
    // Only neighbouring moves of one pointer merge: move, move, down, move becomes move, down,
    // move, so the press keeps its place.
    if (repeatsMove)
        m_pointerInputs.back() = input;
    else
        m_pointerInputs.push_back(input);
}

} // namespace engine
