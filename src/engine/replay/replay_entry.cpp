/*
 * Turns one replay entry into a frame number and a function that carries out its effect later.
 * ReadReplayEffect picks a reader from k_kinds by the key that is present, and that reader checks
 * the values and returns a lambda with its own copies of them. Mistakes go to the Reader as faults
 * and reading carries on, so one load can report several. Calls and sets are bound only when they
 * are played, so their remaining errors are logged then.
 */
#include "engine/replay/replay_entry.h"

#include "engine/content/codec.h"
#include "engine/content/library.h"
#include "engine/content/wiring.h"
#include "engine/input/input.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

using Effect = std::function<void()>;

/// Reads a key that the entry must have.
template <class T>
T Take(const Value& entry, std::string_view key, const Reader& reader)
{
    // After a fault the caller gets this zero or empty value and can go on checking the other
    // keys.
    T result{};
    Reader inside = reader.Inside(key);
    if (const Value* value = entry.Find(key))
        ReadValue(result, *value, inside);
    else
        reader.Fault(fmt::format("needs a \"{}\"", key));
    return result;
}

/// A replay may run on into scenes whose action sets are not in use yet.
void LoadActionSetFiles()
{
    namespace fs = std::filesystem;
    Library& library = Service<Library>();
    const fs::path folder = library.root / "assets";
    std::error_code error;
    // With the error code, a missing folder or a failed increment ends the walk instead of
    // throwing.
    for (fs::recursive_directory_iterator file(folder, error), end; file != end; file.increment(error)) {
        // A faulty file is reported by whatever comes to use it.
        Loading loading;
        const Reader reader(loading, "");
        const std::string name = file->path().lexically_relative(folder).replace_extension();
        const auto* document =
            file->path().extension() == ".json" ? library.Open(Folder::Assets, name, reader) : nullptr;
        const Value* type = document ? document->value.Find("type") : nullptr;
        if (type && type->AsText() && *type->AsText() == "ActionSet")
            library.FileAsset(name, reader);
    }
}

bool IsAction(std::string_view name)
{
    // The names that are already known come first, because the search below opens every JSON file
    // under the assets folder.
    if (name == Interface::k_moveAction || name == Interface::k_submitAction || Service<Devices>().HasAction(name))
        return true;
    LoadActionSetFiles();
    return Service<Devices>().HasAction(name);
}

Effect ReadAction(const Value& entry, const Reader& reader)
{
    const auto name = Take<std::string>(entry, "action", reader);
    if (!IsAction(name))
        reader.Inside("action").Expected("the name of an input action", name);

    const Value* given = entry.Find("value");
    // A list gives both parts of the value. True becomes (1, 0), false (0, 0), and the number 0.5
    // becomes (0.5, 0). A missing value ends in the last branch, where Take reports it.
    const Vec2 value = given && given->AsList()   ? Take<Vec2>(entry, "value", reader)
                       : given && given->AsBool() ? Vec2(*given->AsBool(), 0)
                                                  : Vec2(Take<float>(entry, "value", reader), 0);
    return [=] { Service<Devices>().SetAction(name, value); };
}

Effect ReadKey(const Value& entry, const Reader& reader)
{
    const auto key = Take<ControlName>(entry, "key", reader);
    const auto down = Take<bool>(entry, "down", reader);
    return [=] { Service<Devices>().SetButton(key.name, down); };
}

Effect ReadAxis(const Value& entry, const Reader& reader)
{
    const auto axis = Take<std::string>(entry, "axis", reader);
    if (!Input::IsAxis(axis))
        reader.Inside("axis").Expected(R"("Horizontal" or "Vertical")", axis);
    return [axis, value = Take<float>(entry, "value", reader)] { Input::SetAxis(axis, value); };
}

Effect ReadPointer(const Value& entry, const Reader& reader)
{
    const auto position = Take<Vec2>(entry, "pointer", reader);
    const int button = entry.Find("button") ? Take<int>(entry, "button", reader) : 0;
    if (button < 0 || button >= k_mouseButtonCount)
        reader.Inside("button").Expected("0, 1 or 2", button);
    // Without "down" the entry only moves the pointer and leaves the button as it is.
    const auto down = entry.Find("down") ? std::optional(Take<bool>(entry, "down", reader)) : std::nullopt;
    return [=] {
        Devices& devices = Service<Devices>();
        // The movement is worked out when the entry is played, from wherever the mouse is then:
        // from (100, 50) to (130, 40) it is (30, -10).
        devices.MoveMouse(position, position - devices.mousePosition());
        if (down)
            devices.SetMouseButton(button, *down);
    };
}

/// The address is looked up in its frame, because what it names may not exist before.
Effect CallOrSet(const Value& entry, std::string_view key, const Value* argument, const Reader& reader)
{
    const auto address = Take<std::string>(entry, key, reader);
    if (!address.starts_with('/'))
        reader.Inside(key).Expected("an address that starts with /", address);
    // The argument and the location are copied, because the caller's value and the reader do not
    // live until the entry's frame.
    return [address, with = argument ? std::optional(*argument) : std::nullopt, where = reader.where()] {
        Loading loading;
        // An exception from the call is logged here, so it does not leave Play and keep the later
        // entries of the frame from running.
        try {
            if (const auto listener = BindCall(address, with ? &*with : nullptr, nullptr, Reader(loading, where)))
                listener->call(nullptr);
        } catch (const std::exception& error) {
            LogError("{}: {}", where, error.what());
        }
        for (const std::string& fault : loading.faults)
            LogError("{}", fault);
    };
}

Effect ReadCall(const Value& entry, const Reader& reader)
{
    return CallOrSet(entry, "call", entry.Find("with"), reader);
}

Effect ReadSet(const Value& entry, const Reader& reader)
{
    const auto value = Take<Value>(entry, "value", reader);
    return CallOrSet(entry, "set", &value, reader);
}

struct Kind {
    /// The first one tells the kind.
    std::array<std::string_view, 3> keys;
    Effect (*read)(const Value& entry, const Reader& reader);
};

// The order decides when an entry has the first key of several kinds: one with both "action" and
// "key" is read as an action, and "key" is reported as not belonging to it.
constexpr Kind k_kinds[] = {
    {{"action", "value"}, ReadAction}, {{"key", "down"}, ReadKey},
    {{"axis", "value"}, ReadAxis},     {{"pointer", "button", "down"}, ReadPointer},
    {{"call", "with"}, ReadCall},      {{"set", "value"}, ReadSet},
};

} // namespace

int ReadReplayFrame(const Value& entry, const Reader& reader)
{
    // An entry that is not a record gets frame 0 without a fault, as ReadReplayEffect reports it.
    const int frame = entry.AsRecord() ? Take<int>(entry, "frame", reader) : 0;
    if (frame < 0)
        reader.Inside("frame").Expected("a frame number, counted from 1", frame);
    return frame;
}

Effect ReadReplayEffect(const Value& entry, const Reader& reader)
{
    const Kind* kind = std::ranges::find_if(k_kinds, [&](const Kind& each) { return entry.Find(each.keys[0]); });
    if (kind == std::end(k_kinds)) {
        reader.Expected(R"(an object with "action", "key", "axis", "pointer", "call" or "set")", entry);
        return {};
    }
    // The record is there, since a key was found in it. A stray or misspelt key is a fault, so an
    // optional one such as "with" cannot be lost unnoticed.
    for (const auto& [key, value] : *entry.AsRecord()) {
        if (key != "frame" && std::ranges::count(kind->keys, key) == 0)
            reader.Fault(fmt::format(R"("{}" does not go with "{}")", key, kind->keys[0]));
    }
    return kind->read(entry, reader);
}

} // namespace engine
