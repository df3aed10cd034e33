/*
 * Turns a textual address into the object, the owner and the record that hold its last member, and
 * reads values there. Resolve finds the object, then the component, then enters each nested member
 * in turn, but does not look up the last name. Watch does that look-up itself, and resolves with a
 * loading of its own, so that a wrong address gives null and its faults go no further.
 */
#include "engine/content/address.h"

#include "engine/content/codec.h"

#include <fmt/core.h>

namespace engine {
namespace {

Instance FindComponentOfType(SceneObject& object, std::string_view typeName)
{
    if (typeName == "Transform")
        return InstanceOf(object.transform());
    // The first component that matches wins, so a second one of the same type on the object cannot
    // be addressed.
    for (const auto& component : object.components())
        if (const Instance instance = InstanceOf(*component); instance && instance.type->IsA(typeName))
            return instance;
    return {};
}

/// Moves the target into the record that its member `name` is, or to what that reference points at.
bool Enter(Target& target, std::string_view name)
{
    const BoundMember member = FindMember(target.instance, name);
    if (!member)
        return false;
    try {
        const std::shared_ptr<void> value = member.member->Fetch(member.owner);
        target.instance = member.member->kind->enter(value.get());
        // Without `locate`, this pointer may be all that keeps the value alive while `instance`
        // points into it. A located member leaves the earlier holder in place, since it may lie
        // inside that one.
        if (!member.member->locate)
            target.temporary = value;
    } catch (const std::exception&) {
        return false;
    }
    // A plain record has no owner of its own and stays part of the last one.
    if (target.instance.owner)
        target.owner = target.instance.owner;
    return static_cast<bool>(target.instance);
}

} // namespace

std::optional<Target> Resolve(std::string_view address, const Reader& reader)
{
    constexpr std::string_view k_activeFlag = ".active";
    const std::size_t colon = address.rfind(':');
    const bool isFlag = colon == address.npos && address.ends_with(k_activeFlag);
    // The last colon splits the address, so a path may hold colons itself. Without one, `npos` as
    // the length takes the whole address.
    const std::string_view path = address.substr(0, isFlag ? address.size() - k_activeFlag.size() : colon);

    Target target{isFlag && path.empty() ? reader.holder() : reader.FindObject(path)};
    if (!target.object) {
        reader.Fault(fmt::format("there is no object at \"{}\"", path));
        return std::nullopt;
    }
    target.owner = target.object;
    if (isFlag) {
        target.instance = InstanceOf(*target.object);
        target.member = "active";
    }
    if (colon == address.npos)
        return target;

    std::string_view names = address.substr(colon + 1);
    const std::string_view typeName = names.substr(0, names.find('.'));
    target.instance = FindComponentOfType(*target.object, typeName);
    if (!target.instance) {
        reader.Fault(fmt::format("{} has no {}", target.object->path(), typeName));
        return std::nullopt;
    }
    target.owner = target.instance.owner;

    // The minimum matters when no dot follows the type: "Door" has 4 characters, and removing 5
    // would run past the end.
    names.remove_prefix(std::min(typeName.size() + 1, names.size()));
    // Of "a.b.c" this enters a, then b, and leaves c as the member.
    for (std::size_t dot; (dot = names.find('.')) != names.npos; names.remove_prefix(dot + 1)) {
        if (!Enter(target, names.substr(0, dot))) {
            reader.Fault(fmt::format("\"{}\" leads nowhere at \"{}\"", address, names.substr(0, dot)));
            return std::nullopt;
        }
    }
    target.member = names;
    return target;
}

Value ValueOf(BoundMember member)
{
    try {
        return member.member->kind->write(member.member->Fetch(member.owner).get());
    } catch (const std::exception&) {
        return {};
    }
}

Value Watch(std::string_view address)
{
    Loading unheard;
    const std::optional<Target> target = Resolve(address, Reader(unheard, ""));
    if (!target)
        return {};
    if (!target->instance)
        return target->object->path();
    if (target->member.empty())
        return WriteMembers(target->instance);
    const BoundMember member = FindMember(target->instance, target->member);
    return member ? ValueOf(member) : Value();
}

} // namespace engine
