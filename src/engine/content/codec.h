/*
 * Turns content values into C++ values and back through two overload sets, ReadValue and
 * WriteValue, picked by the static type of the setting. The templates for enums, references, event
 * lists and records keep only what depends on the type, such as a name table, a test or a type's
 * address, and hand the rest to plain functions in `detail`. Containers call ReadValue again for
 * each item, with a Reader made for that item's place. A read returns nothing: what goes wrong is
 * told to the Reader, so a caller can't learn of it from `to`.
 */
#pragma once

#include "engine/content/enum_names.h"
#include "engine/content/reader.h"
#include "engine/math/color.h"
#include "engine/scene/event_list.h"
#include "engine/scene/layer_mask.h"

#include <span>

// How each type of value is written in content. To make another type usable in a declaration, give it a `Declare`
// function of its own, or overload ReadValue and WriteValue beside it.
namespace engine {

// Defined in declaration.h, which includes this header. Code that reads or writes a declared
// record therefore needs that header too.
template <class T>
const TypeInfo& TypeOf();

/// A plain record whose settings nest inside its owner's.
template <class T>
concept DeclaredRecord = !std::derived_from<T, Referable> && requires
{
    &T::Declare;
};

void ReadValue(bool& to, const Value& value, Reader& reader);
void ReadValue(int& to, const Value& value, Reader& reader);
void ReadValue(float& to, const Value& value, Reader& reader);
void ReadValue(std::string& to, const Value& value, Reader& reader);
void ReadValue(Vec2& to, const Value& value, Reader& reader);
void ReadValue(Vec3& to, const Value& value, Reader& reader);
void ReadValue(Vec4& to, const Value& value, Reader& reader);
void ReadValue(Quat& to, const Value& value, Reader& reader);
/// [r, g, b], [r, g, b, a], "#rrggbb" or "#rrggbbaa".
void ReadValue(Color& to, const Value& value, Reader& reader);
void ReadValue(LayerMask& to, const Value& value, Reader& reader);
void ReadValue(Template& to, const Value& value, Reader& reader);
/// As it stands, for a setting whose kind is only known later.
void ReadValue(Value& to, const Value& value, Reader& reader);

Value WriteValue(bool from);
Value WriteValue(int from);
Value WriteValue(float from);
Value WriteValue(const std::string& from);
Value WriteValue(const Vec2& from);
Value WriteValue(const Vec3& from);
Value WriteValue(const Vec4& from);
Value WriteValue(const Quat& from);
Value WriteValue(const Color& from);
Value WriteValue(LayerMask from);
Value WriteValue(const Template& from);
Value WriteValue(const Value& from);
Value WriteValue(const EventListBase& from);
/// Every member by name. One whose getter cannot answer yet is null.
Value WriteMembers(Instance instance);

namespace detail {

std::optional<int> ReadEnumerator(std::span<const std::string_view> names, const Value& value, Reader& reader);
Value WriteEnumerator(std::span<const std::string_view> names, int number);

// All three give null for null and for an empty text, without a fault.
SceneObject* ReadObject(const Value& value, Reader& reader);
// The caller casts the result straight to its own `T`, so a component may be returned only if
// `test` accepts it. The same holds for ReadAsset.
Component* ReadComponent(const Value& value, Reader& reader, ComponentTest test, const std::type_info& type);
Asset* ReadAsset(const Value& value, Reader& reader, bool (*test)(const Asset&), const std::type_info& type,
                 bool mayBeMissing);
Value WriteReference(const Referable* target);

void ReadRecord(Instance instance, const Value& value, Reader& reader);
void ReadWiring(EventListBase& event, const std::type_info* argument, const Value& value, Reader& reader);

} // namespace detail

// The position in k_enumNames is the enumerator's number: with Box = 0 and Ball = 1, "Ball" stands
// at 1 and the cast gives Shape::Ball. The table ends at 31, so an enumerator beyond that has no
// name here.
template <class Enum>
requires std::is_enum_v<Enum>
void ReadValue(Enum& to, const Value& value, Reader& reader)
{
    // Without a number `to` keeps what it held, such as the default its owner gave it.
    if (const std::optional<int> number = detail::ReadEnumerator(k_enumNames<Enum>, value, reader))
        to = static_cast<Enum>(*number);
}

template <class Enum>
requires std::is_enum_v<Enum> Value WriteValue(Enum from)
{
    return detail::WriteEnumerator(k_enumNames<Enum>, static_cast<int>(from));
}

// The kind of target is chosen at compile time. Whatever is neither a SceneObject nor a Component
// is taken for an asset, so such a class must have a `k_mayBeMissing`.
template <class T>
void ReadValue(Ref<T>& to, const Value& value, Reader& reader)
{
    if constexpr (std::same_as<T, SceneObject>) {
        to = detail::ReadObject(value, reader);
    } else if constexpr (std::derived_from<T, Component>) {
        to = static_cast<T*>(detail::ReadComponent(value, reader, detail::Is<T>, typeid(T)));
    } else {
        // It captures nothing, so that it can be passed as the plain function pointer that
        // ReadAsset takes.
        const auto test = [](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; };
        to = static_cast<T*>(detail::ReadAsset(value, reader, test, typeid(T), T::k_mayBeMissing));
    }
}

template <class T>
Value WriteValue(const Ref<T>& from)
{
    return detail::WriteReference(from.get());
}

template <class... Argument>
void ReadValue(EventList<Argument...>& to, const Value& value, Reader& reader)
{
    // The closing null keeps the array from being empty for an EventList<>, whose first entry is
    // then null: no argument. For EventList<int> the first entry is the type of int. Only the
    // first argument's type is passed on.
    const std::type_info* arguments[] = {&typeid(Argument)..., nullptr};
    detail::ReadWiring(to, arguments[0], value, reader);
}

template <DeclaredRecord T>
void ReadValue(T& to, const Value& value, Reader& reader)
{
    detail::ReadRecord({&TypeOf<T>(), &to}, value, reader);
}

template <DeclaredRecord T>
Value WriteValue(const T& from)
{
    // An Instance points to something that can be changed, since reading uses it too. Writing must
    // leave the record as it is, because the caller gave it as const.
    return WriteMembers({&TypeOf<T>(), const_cast<T*>(&from)});
}

// Containers nest in one another, so all are announced before any is defined.
template <class T>
void ReadValue(std::vector<T>& to, const Value& value, Reader& reader);
template <class T>
void ReadValue(std::map<std::string, T>& to, const Value& value, Reader& reader);
template <class T>
Value WriteValue(const std::vector<T>& from);
template <class T>
Value WriteValue(const std::map<std::string, T>& from);

// Null means "no value", and an empty optional is written as null again. Otherwise emplace first
// puts a new `T` in place, so nothing of an earlier value remains, and the optional counts as
// filled even if reading the value then reports a fault.
template <class T>
void ReadValue(std::optional<T>& to, const Value& value, Reader& reader)
{
    if (value.isNull())
        to.reset();
    else
        ReadValue(to.emplace(), value, reader);
}

template <class T>
Value WriteValue(const std::optional<T>& from)
{
    return from ? WriteValue(*from) : Value();
}

template <class T>
void ReadValue(std::vector<T>& to, const Value& value, Reader& reader)
{
    // This comes before the clear, so a value of the wrong kind leaves the old items alone.
    if (!value.AsList())
        return reader.Expected("a list", value);
    to.clear();
    for (const Value& item : *value.AsList()) {
        // The size so far is the index of the item being read, as each item is added even after a
        // fault: with two items in `to`, the third is read as item 2.
        Reader itemReader = reader.Item(to.size());
        T read{};
        ReadValue(read, item, itemReader);
        to.push_back(std::move(read));
    }
}

template <class T>
Value WriteValue(const std::vector<T>& from)
{
    Value::List list;
    for (const T& item : from)
        list.push_back(WriteValue(item));
    return list;
}

template <class T>
void ReadValue(std::map<std::string, T>& to, const Value& value, Reader& reader)
{
    if (!value.AsRecord())
        return reader.Expected("an object", value);
    to.clear();
    for (const auto& [key, item] : *value.AsRecord()) {
        // Gives the item a Reader for its key, as the list does with its index.
        Reader itemReader = reader.Inside(key);
        // The entry is made before it is read, so a key stays in the map with a default value if
        // its item has a fault. A key given twice is read into the same entry, the later item over
        // the earlier.
        ReadValue(to[key], item, itemReader);
    }
}

template <class T>
Value WriteValue(const std::map<std::string, T>& from)
{
    Value::Record record;
    // Goes by the map's order, so keys are written sorted and not as content gave them.
    for (const auto& [key, item] : from)
        record.push_back({key, WriteValue(item)});
    return record;
}

} // namespace engine
