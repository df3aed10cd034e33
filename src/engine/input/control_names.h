#pragma once

#include <optional>
#include <string>
#include <string_view>

// Content and replays name controls in words:
//   keys       "A" to "Z", "0" to "9", "F1" to "F12", "Space", "Enter", "Escape", "LeftShift", "Up", ...
//   key pads   "WASD", "Arrows"
//   mouse      "Mouse/Left", "Mouse/Right", "Mouse/Middle", "Mouse/Motion", "Mouse/Wheel"
//   gamepad    "Gamepad/South", "Gamepad/LeftTrigger", "Gamepad/LeftStick", "Gamepad/DPad", ...
//   on screen  "Screen/" and whatever name a TouchButton or TouchStick gives itself
namespace engine {

class Reader;
class Value;

/// A setting that names a control. Content with any other text there is refused.
struct ControlName {
    std::string name;

    bool empty() const { return name.empty(); }
};

void ReadValue(ControlName& to, const Value& value, Reader& reader);
Value WriteValue(const ControlName& from);

inline constexpr std::string_view k_screenPrefix = "Screen/";

/// The usual spelling of a key's name, ignoring case and spaces: "left shift" gives "LeftShift", "Return" "Enter".
std::optional<std::string_view> FindKeyName(std::string_view name);

/// The usual spelling of any control's name. An on-screen control's is `name` itself.
std::optional<std::string_view> FindControlName(std::string_view name);

} // namespace engine
