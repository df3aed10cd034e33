#pragma once

#include "engine/content/value.h"
#include "engine/scene/ref.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>

// What a Declaration leaves behind: types described at run time, for loading, wiring, calls by name and watching.
namespace engine {

class Reader;
struct TypeInfo;

/// A value of a declared type.
struct Instance {
    const TypeInfo* type = nullptr;
    void* data = nullptr;
    Referable* owner = nullptr; ///< Set when the value is itself an object, component or asset.

    explicit operator bool() const { return type != nullptr; }
    /// The same value as its declared base; empty when it has none.
    Instance base() const;
};

/// How values of one C++ type are made, copied, read and written.
struct ValueKind {
    const std::type_info& type;
    std::shared_ptr<void> (*create)();
    void (*copy)(void* to, const void* from);
    void (*read)(void* to, const Value& value, Reader& reader);
    Value (*write)(const void* from);
    bool (*isEmpty)(const void* value);
    Instance (*enter)(void* value); ///< The record, or what the reference points at; empty for anything else.
};

/// A setting or a property: either a field, or a getter with or without a setter.
struct Member {
    std::string name;
    const ValueKind* kind = nullptr;
    bool isSetting = false;
    std::function<void*(void* owner)> locate;
    std::function<void(void* owner, void* to)> get;
    std::function<void(void* owner, const void* from)> set;

    std::string heading;
    std::string tooltip;
    bool required = false;
    double min = -HUGE_VAL;
    double max = HUGE_VAL;

    // For declarations.
    Member& Tooltip(std::string text);
    /// Content that leaves this reference, template, text or list empty is refused.
    Member& Required();
    /// Content that gives a number outside this is refused.
    Member& Range(double lowest, double highest = HUGE_VAL);

    bool writable() const { return locate || set; }
    /// The field itself, or a copy of what the getter returns.
    std::shared_ptr<void> Fetch(void* owner) const;
    void Assign(void* owner, const void* from) const;
};

struct Operation {
    std::string name;
    std::vector<const ValueKind*> parameters;
    std::function<void(void* owner, const void* const* arguments)> invoke;
};

struct TypeInfo {
    std::string name;
    std::vector<Member> members;
    std::vector<Operation> operations;
    std::vector<std::function<void(void* owner, Reader& reader)>> checks;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void* data) = nullptr;
    std::unique_ptr<Referable> (*create)() = nullptr; ///< Only for the types that content may name.

    /// Its own name or a declared base's.
    bool IsA(std::string_view typeName) const;
};

/// A member together with the value that it belongs to.
struct BoundMember {
    const Member* member = nullptr;
    void* owner = nullptr;

    explicit operator bool() const { return member != nullptr; }
};

BoundMember FindMember(Instance instance, std::string_view name);
/// A base's members come first.
std::vector<BoundMember> AllMembers(Instance instance);

/// Empty when its class is not registered.
Instance InstanceOf(Referable& target);

void RegisterType(const std::type_info& id, const TypeInfo& type);
const TypeInfo* FindType(std::string_view name);
const std::map<std::string, const TypeInfo*, std::less<>>& RegisteredTypes();

} // namespace engine
