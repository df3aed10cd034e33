#pragma once

#include "engine/input/control.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace engine {

inline constexpr int k_mouseButtonCount = 3;

/// The mouse's pointer id. A finger's is whatever other number the host knows it by.
inline constexpr std::int64_t k_mousePointer = -1;

/// One thing that the mouse or a finger did.
struct PointerInput {
    /// Cancel ends a press without a click.
    enum class Phase { Down, Move, Up, Cancel };

    Phase phase;
    std::int64_t id;
    Vec2 position;
    int button = 0;
};

/// The raw state of one world's input devices: `Service<Devices>()`. The host and replays write it before a frame;
/// actions and the interface read it during that frame. Screen points are pixels from the bottom-left corner.
class Devices {
public:
    Devices();
    Devices(const Devices&) = delete;
    Devices& operator=(const Devices&) = delete;

    /// Takes a key or a gamepad button by name (control_names.h); one that has no name there is ignored.
    /// All gamepads work the same controls.
    void SetButton(std::string_view name, bool down);

    /// For sticks (y up), triggers (in x) and on-screen controls.
    void SetValue(std::string_view name, Vec2 value);

    /// Drives the action of that name, whichever set it is in.
    void SetAction(std::string_view name, Vec2 value);

    /// `motion` is given apart because a locked cursor reports it without moving.
    void MoveMouse(Vec2 position, Vec2 motion);
    /// 0 is the left button, 1 the right and 2 the middle.
    void SetMouseButton(int button, bool down);
    /// In notches, y away from the player.
    void TurnWheel(Vec2 notches);

    void Touch(PointerInput::Phase phase, std::int64_t finger, Vec2 position);

    /// Lets go of whatever is held on a device ("Gamepad" when one is unplugged).
    void Release(std::string_view device);
    /// For a window that loses the focus, and will not hear of the releases.
    void ReleaseAll();

    /// The reference stays valid as long as the devices do. An unknown name gives a control that nothing moves.
    Control& control(std::string_view name);
    Control& action(std::string_view name);
    const Control& mouseButton(int button);

    /// Whether anything has asked for that action yet.
    bool HasAction(std::string_view name) const { return m_actions.contains(name); }

    /// Where the mouse or a finger was last seen.
    Vec2 pointerPosition() const { return m_pointerPosition; }
    Vec2 mousePosition() const { return m_mousePosition; }

    /// What the mouse and the fingers did since the last frame, in order.
    std::span<const PointerInput> pointerInputs() const { return m_pointerInputs; }

private:
    using Controls = std::map<std::string, Control, std::less<>>;

    static Control& FindOrAdd(Controls& controls, std::string_view name, std::string_view device);
    void Set(Control& control, Vec2 value);
    void UpdateDirectionPads();
    /// Forgets the frame's presses, releases and motion.
    void EndFrame();
    void Record(const PointerInput& input);

    Controls m_controls;
    Controls m_actions;
    Control m_nothing;
    std::vector<Control*> m_changed;

    Vec2 m_pointerPosition;
    Vec2 m_mousePosition;
    std::vector<std::int64_t> m_fingers;
    std::vector<PointerInput> m_pointerInputs;
};

} // namespace engine
