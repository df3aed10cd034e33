/*
 * Converts between content values and the types that settings use. Each ReadValue checks the
 * value's shape and reports a mismatch through the reader, so that one bad setting does not stop
 * the rest from loading. Each WriteValue goes the other way. References are written as an object's
 * path or an asset's name, and are looked up again through the reader. Whole records pass through
 * ReadRecord and WriteMembers, which work from the declared members of an instance.
 */
#include "engine/content/codec.h"

#include "engine/content/address.h"
#include "engine/content/library.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cfloat>
#include <charconv>

namespace engine {
namespace {

// Empty for what is no number and for one outside the range of a float. The check comes before the
// cast, because converting a double that a float cannot hold is undefined.
std::optional<float> AsFloat(const Value& value)
{
    const std::optional<double> number = value.AsNumber();
    return number && std::abs(*number) <= FLT_MAX ? std::optional(static_cast<float>(*number)) : std::nullopt;
}

template <glm::length_t N>
bool TryReadVector(Vec<N>& to, const Value& value)
{
    const Value::List* list = value.AsList();
    // The whole list is checked before anything is stored, so a list with one bad item leaves `to`
    // as it was.
    if (!list || list->size() != N ||
        !std::ranges::all_of(*list, [](const Value& item) { return AsFloat(item).has_value(); }))
        return false;
    for (glm::length_t i = 0; i < N; ++i)
        to[i] = *AsFloat((*list)[i]);
    return true;
}

/// Numbers that are numbers all right, but too large for the game to hold.
bool HoldsHugeNumbers(const Value& value)
{
    const Value::List* list = value.AsList();
    return list && std::ranges::any_of(*list, [](const Value& item) { return item.AsNumber() && !AsFloat(item); });
}

template <glm::length_t N>
void ReadVector(Vec<N>& to, const Value& value, Reader& reader)
{
    if (TryReadVector(to, value))
        return;
    if (HoldsHugeNumbers(value))
        reader.Expected("smaller numbers", value);
    else
        reader.Expected(fmt::format("a list of {} numbers", N), value);
}

// Half the text's size, rounded down, is the number of channels: 7 / 2 = 3 and 9 / 2 = 4.
// "#ff8000" gives 1, about 0.5 and 0. With six digits the fourth channel is not touched, so the
// caller must set it first. After a failure, earlier channels may already have changed.
bool TryReadHexColor(Vec4& to, const std::string* text)
{
    if (!text || (text->size() != 7 && text->size() != 9) || text->front() != '#')
        return false;
    for (std::size_t channel = 0; channel < text->size() / 2; ++channel) {
        const char* digits = text->data() + 1 + 2 * channel;
        unsigned level = 0;
        // Parsing stops at the first character that is no hex digit, so "1g" ends one short and is
        // refused.
        if (std::from_chars(digits, digits + 2, level, 16).ptr != digits + 2)
            return false;
        to[static_cast<int>(channel)] = static_cast<float>(level) / 255;
    }
    return true;
}

/// The name or path that a reference gives; null when it gives none.
const std::string* ReadName(const Value& value, std::string_view what, Reader& reader)
{
    // Null and an empty text both mean no reference, and are not reported. Anything else that is
    // no text is reported, and then counts as no reference too.
    if (!value.isNull() && !value.AsText())
        reader.Expected(what, value);
    return value.AsText() && !value.AsText()->empty() ? value.AsText() : nullptr;
}

} // namespace

void ReadValue(bool& to, const Value& value, Reader& reader)
{
    if (value.AsBool())
        to = *value.AsBool();
    else
        reader.Expected("true or false", value);
}

void ReadValue(int& to, const Value& value, Reader& reader)
{
    if (const std::optional<int> number = value.AsInt())
        to = *number;
    else
        reader.Expected("a whole number", value);
}

void ReadValue(float& to, const Value& value, Reader& reader)
{
    // A number can fail here only by its size, so the message tells that case from a wrong type.
    if (const std::optional<float> number = AsFloat(value))
        to = *number;
    else
        reader.Expected(value.AsNumber() ? "a smaller number" : "a number", value);
}

void ReadValue(std::string& to, const Value& value, Reader& reader)
{
    if (value.AsText())
        to = *value.AsText();
    else
        reader.Expected("a text", value);
}

void ReadValue(Vec2& to, const Value& value, Reader& reader)
{
    ReadVector(to, value, reader);
}

void ReadValue(Vec3& to, const Value& value, Reader& reader)
{
    ReadVector(to, value, reader);
}

void ReadValue(Vec4& to, const Value& value, Reader& reader)
{
    ReadVector(to, value, reader);
}

void ReadValue(Quat& to, const Value& value, Reader& reader)
{
    Vec3 degrees;
    ReadVector(degrees, value, reader);
    // A rotation is given as three Euler angles in degrees. It is written back as such, though the
    // angles may differ from those read, since several sets give the same turn.
    to = FromEuler(degrees);
}

void ReadValue(Color& to, const Value& value, Reader& reader)
{
    // Three numbers come first and are made opaque. The four channels of the next attempt start at
    // 1, so that "#rrggbb" comes out opaque as well.
    if (Vec3 rgb; TryReadVector(rgb, value))
        to = {rgb.r, rgb.g, rgb.b, 1};
    else if (Vec4 rgba(1); TryReadVector(rgba, value) || TryReadHexColor(rgba, value.AsText()))
        to = {rgba.r, rgba.g, rgba.b, rgba.a};
    else if (HoldsHugeNumbers(value))
        reader.Expected("smaller numbers", value);
    else
        reader.Expected("a colour, as 3 or 4 numbers or \"#rrggbb\"", value);
}

void ReadValue(LayerMask& to, const Value& value, Reader& reader)
{
    if (!value.AsList())
        return reader.Expected("a list of layers", value);
    // The list replaces the mask rather than adding to it, and an empty list selects no layer. A
    // bad item is reported and skipped while the others still count: [0, 3] gives the bits 1 + 8 =
    // 9.
    to = {};
    for (const Value& item : *value.AsList()) {
        if (const int layer = item.AsInt().value_or(-1); layer >= 0 && layer < k_layerCount)
            to.bits |= 1u << layer;
        else
            reader.Expected("a layer from 0 to 31", item);
    }
}

void ReadValue(Template& to, const Value& value, Reader& reader)
{
    const std::string* name = ReadName(value, "the name of a template", reader);
    // Emptied first, so that no name, or one that does not open, leaves no template rather than
    // the previous one.
    to = {};
    if (name && Service<Library>().Open(Folder::Templates, *name, reader)) {
        to.name = *name;
        reader.loading().templatesNamed.insert(*name);
    }
}

void ReadValue(Value& to, const Value& value, Reader&)
{
    to = value;
}

// clang-format off
Value WriteValue(bool from) { return from; }
Value WriteValue(int from) { return from; }
Value WriteValue(float from) { return from; }
Value WriteValue(const std::string& from) { return from; }
Value WriteValue(const Vec2& from) { return Value::List{from.x, from.y}; }
Value WriteValue(const Vec3& from) { return Value::List{from.x, from.y, from.z}; }
Value WriteValue(const Vec4& from) { return Value::List{from.x, from.y, from.z, from.w}; }
Value WriteValue(const Quat& from) { return WriteValue(ToEuler(from)); }
Value WriteValue(const Color& from) { return Value::List{from.r, from.g, from.b, from.a}; }
Value WriteValue(const Template& from) { return from ? Value(from.name) : Value(); }
Value WriteValue(const Value& from) { return from; }
// An event list is written as an empty list, whatever it holds.
Value WriteValue(const EventListBase&) { return Value::List(); }
// clang-format on

Value WriteValue(LayerMask from)
{
    Value::List layers;
    for (int layer = 0; layer < k_layerCount; ++layer)
        if (from.Contains(layer))
            layers.emplace_back(layer);
    return layers;
}

Value WriteMembers(Instance instance)
{
    Value::Record record;
    // A getter that throws gives null through ValueOf, so its member still appears in the record
    // and the others are not lost.
    for (const BoundMember& member : AllMembers(instance))
        record.push_back({member.member->name, ValueOf(member)});
    return record;
}

namespace detail {

// An enumerator may be given by number or by name, and its number is its index in `names`. An
// empty name marks a gap, which is neither accepted nor offered. With "off", an empty name and
// "on", both 2 and "on" give 2, while 1 is reported as needing "one of off, on".
std::optional<int> ReadEnumerator(std::span<const std::string_view> names, const Value& value, Reader& reader)
{
    std::string choices;
    for (int number = 0; number < std::ssize(names); ++number) {
        if (names[number].empty())
            continue;
        if (value.AsInt() == number || (value.AsText() && *value.AsText() == names[number]))
            return number;
        choices.append(choices.empty() ? "one of " : ", ").append(names[number]);
    }
    reader.Expected(choices, value);
    return std::nullopt;
}

Value WriteEnumerator(std::span<const std::string_view> names, int number)
{
    const bool named = number >= 0 && number < std::ssize(names) && !names[number].empty();
    // A number without a name is written as it is, so that the value still shows.
    return named ? Value(std::string(names[number])) : Value(number);
}

SceneObject* ReadObject(const Value& value, Reader& reader)
{
    const std::string* path = ReadName(value, "a path", reader);
    SceneObject* object = path ? reader.FindObject(*path) : nullptr;
    if (path && !object)
        reader.Fault(fmt::format("there is no object at \"{}\"", *path));
    return object;
}

Component* ReadComponent(const Value& value, Reader& reader, ComponentTest test, const std::type_info& type)
{
    SceneObject* object = ReadObject(value, reader);
    // Either no path was given, which is allowed, or ReadObject has already reported it, so
    // nothing is added here.
    if (!object)
        return nullptr;
    Component* component = type == typeid(Transform) ? &object->transform() : FindOnSelf(*object, test);
    if (!component)
        reader.Fault(fmt::format("{} has no {}", object->path(), SimpleName(type)));
    return component;
}

Asset* ReadAsset(const Value& value, Reader& reader, bool (*test)(const Asset&), const std::type_info& type,
                 bool mayBeMissing)
{
    const std::string* name = ReadName(value, "the name of an asset", reader);
    Asset* asset = name ? reader.FindAsset(*name, mayBeMissing) : nullptr;
    // A null asset leaves here before the type test, so the fault below is only for an asset that
    // was found but has the wrong type.
    if (!asset || test(*asset))
        return asset;
    reader.Fault(fmt::format("the asset \"{}\" is no {}", *name, SimpleName(type)));
    return nullptr;
}

// A component is written as its object's path alone, without its type; ReadComponent finds it
// again by the type that the setting asks for. A null target matches none of the casts and gives
// null.
Value WriteReference(const Referable* target)
{
    if (const auto* object = dynamic_cast<const SceneObject*>(target))
        return object->path();
    if (const auto* component = dynamic_cast<const Component*>(target))
        return component->object().path();
    if (const auto* asset = dynamic_cast<const Asset*>(target))
        return asset->name;
    return {};
}

void ReadRecord(Instance instance, const Value& value, Reader& reader)
{
    // The loading may already hold faults from elsewhere, so the count is compared rather than
    // tested for zero. The check runs only if reading this record added none, so it does not judge
    // settings that were only partly read.
    const std::size_t faultsBefore = reader.loading().faults.size();
    reader.ReadSettings(instance, value);
    if (reader.loading().faults.size() == faultsBefore)
        reader.Check(instance);
}

} // namespace detail
} // namespace engine
