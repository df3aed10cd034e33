/*
 * Keeps the registry through which declared types are found, by written name or by C++ class, and
 * walks an instance's chain of bases to reach its members. RegisterType fills both maps, and
 * FindType, InstanceOf and RegisteredTypes read them. FindMember and AllMembers pair a member with
 * the data pointer of the level that declares it, which is the owner that Fetch and Assign need.
 */
#include "engine/content/type_info.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

/// Filled before main begins, and constant from then on.
struct Registry {
    std::map<std::string, const TypeInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byId;
};

Registry& GetRegistry()
{
    // Built on first use, so a registration during static initialisation finds it ready, whatever
    // the order of the files.
    static Registry registry;
    return registry;
}

} // namespace

Instance Instance::base() const
{
    // A base part may lie at another address than the whole, so the pointer is converted along
    // with the type.
    return type->base ? Instance{type->base, type->toBase(data), owner} : Instance{};
}

Member& Member::Tooltip(std::string text)
{
    tooltip = std::move(text);
    return *this;
}

Member& Member::Required()
{
    required = true;
    return *this;
}

Member& Member::Range(double lowest, double highest)
{
    min = lowest;
    max = highest;
    return *this;
}

std::shared_ptr<void> Member::Fetch(void* owner) const
{
    // This pointer owns nothing: it is good only while the owner lives, and writing through it
    // changes the field.
    if (locate)
        return {std::shared_ptr<void>(), locate(owner)};
    std::shared_ptr<void> copy = kind->create();
    get(owner, copy.get());
    return copy;
}

void Member::Assign(void* owner, const void* from) const
{
    if (locate)
        kind->copy(locate(owner), from);
    else
        set(owner, from);
}

bool TypeInfo::IsA(std::string_view typeName) const
{
    return name == typeName || (base && base->IsA(typeName));
}

BoundMember FindMember(Instance instance, std::string_view name)
{
    // The most derived level is searched first, so its member hides a base's of the same name.
    for (; instance; instance = instance.base())
        for (const Member& member : instance.type->members)
            if (member.name == name)
                return {&member, instance.data};
    return {};
}

std::vector<BoundMember> AllMembers(Instance instance)
{
    if (!instance)
        return {};
    std::vector<BoundMember> members = AllMembers(instance.base());
    for (const Member& member : instance.type->members)
        members.push_back({&member, instance.data});
    return members;
}

Instance InstanceOf(Referable& target)
{
    const auto& types = GetRegistry().byId;
    const auto found = types.find(typeid(target));
    // The cast yields the address of the complete object, matching the class that typeid found,
    // even where Referable lies at an offset.
    return found == types.end() ? Instance{} : Instance{found->second, dynamic_cast<void*>(&target), &target};
}

void RegisterType(const std::type_info& id, const TypeInfo& type)
{
    GetRegistry().byId.emplace(id, &type);
    if (!GetRegistry().byName.emplace(type.name, &type).second)
        throw std::logic_error("two types are registered as " + type.name);
}

const TypeInfo* FindType(std::string_view name)
{
    const auto found = RegisteredTypes().find(name);
    return found == RegisteredTypes().end() ? nullptr : found->second;
}

const std::map<std::string, const TypeInfo*, std::less<>>& RegisteredTypes()
{
    return GetRegistry().byName;
}

} // namespace engine
