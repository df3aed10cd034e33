/*
 * Matches the words that content uses for controls against fixed tables and hands back the table's
 * own spelling, so that differently typed names lead to one control. FindControlName takes
 * on-screen names as they are, then tries keys and their aliases, then the remaining controls. A
 * text that matches nothing yields no name, and ReadValue reports it to the reader.
 */
#include "engine/input/control_names.h"

#include "engine/content/reader.h"

#include <algorithm>
#include <cctype>
#include <ranges>
#include <span>

namespace engine {
namespace {

// clang-format off
constexpr std::string_view k_keys[] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Space", "Enter", "Escape", "Tab", "Backspace", "Delete", "Up", "Down", "Left", "Right",
    "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt", "RightAlt"};

// The part before the slash also decides the device in devices.cpp; the two key pads have none and
// count as keyboard.
constexpr std::string_view k_otherControls[] = {
    "WASD", "Arrows",
    "Mouse/Left", "Mouse/Right", "Mouse/Middle", "Mouse/Motion", "Mouse/Wheel",
    "Gamepad/South", "Gamepad/East", "Gamepad/West", "Gamepad/North", "Gamepad/Select", "Gamepad/Start",
    "Gamepad/LeftShoulder", "Gamepad/RightShoulder", "Gamepad/LeftTrigger", "Gamepad/RightTrigger",
    "Gamepad/LeftStick", "Gamepad/RightStick", "Gamepad/LeftStickPress", "Gamepad/RightStickPress",
    "Gamepad/DPad", "Gamepad/Up", "Gamepad/Down", "Gamepad/Left", "Gamepad/Right"};

// The right-hand name is returned as it stands, so it must be spelt exactly as in k_keys.
constexpr std::pair<std::string_view, std::string_view> k_keyAliases[] = {
    {"Return", "Enter"}, {"KeypadEnter", "Enter"}, {"Esc", "Escape"},
    {"LeftControl", "LeftCtrl"}, {"RightControl", "RightCtrl"},
    {"UpArrow", "Up"}, {"DownArrow", "Down"}, {"LeftArrow", "Left"}, {"RightArrow", "Right"}};
// clang-format on

bool Spells(std::string_view written, std::string_view name)
{
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    // Spaces are dropped from the written text alone, as the tables hold none: "left shift"
    // matches "LeftShift".
    return std::ranges::equal(written | std::views::filter([](char letter) { return letter != ' '; }), name, {}, lower,
                              lower);
}

std::optional<std::string_view> FindAmong(std::span<const std::string_view> names, std::string_view written)
{
    const auto found = std::ranges::find_if(names, [&](std::string_view name) { return Spells(written, name); });
    return found != names.end() ? std::optional(*found) : std::nullopt;
}

} // namespace

void ReadValue(ControlName& to, const Value& value, Reader& reader)
{
    if (const auto name = value.AsText() ? FindControlName(*value.AsText()) : std::nullopt)
        to.name = *name;
    else
        reader.Expected(R"(a control such as "C", "Space", "Gamepad/South" or "Screen/Jump")", value);
}

Value WriteValue(const ControlName& from)
{
    return from.name;
}

std::optional<std::string_view> FindKeyName(std::string_view name)
{
    if (const auto key = FindAmong(k_keys, name))
        return key;
    for (const auto& [alias, key] : k_keyAliases) {
        if (Spells(name, alias))
            return key;
    }
    return std::nullopt;
}

std::optional<std::string_view> FindControlName(std::string_view name)
{
    // The result views the caller's text and lives no longer than that, whereas table names are
    // static. Case and spaces are kept, and a bare "Screen/" goes on to match nothing.
    if (name.starts_with(k_screenPrefix) && name != k_screenPrefix)
        return name;
    if (const auto key = FindKeyName(name))
        return key;
    return FindAmong(k_otherControls, name);
}

} // namespace engine
