/*
 * Lists the registered types as one record, by making a sample of each and reading the settings'
 * values from it. The defaults are thus what a new object really holds, not a separate table that
 * must be kept up to date. Types that can't be created are left out, as there is no sample to
 * read.
 */
#include "engine/content/describe.h"

#include "engine/content/address.h"

#include <set>

namespace engine {
namespace {

Value DescribeFields(Instance instance)
{
    Value::Record fields;
    for (const BoundMember& bound : AllMembers(instance)) {
        const Member& member = *bound.member;
        if (!member.isSetting)
            continue;
        Value::Record field{{"default", ValueOf(bound)}};
        if (!member.heading.empty())
            field.push_back({"heading", member.heading});
        if (!member.tooltip.empty())
            field.push_back({"tooltip", member.tooltip});
        fields.push_back({member.name, std::move(field)});
    }
    return fields;
}

Value DescribeCalls(const TypeInfo& type)
{
    // Overloads share a name, and a base may declare the same one again. The set keeps each name
    // once and in sorted order.
    std::set<std::string> names;
    // Operations are stored only at the level that declared them, so the bases must be walked as
    // well.
    for (const TypeInfo* level = &type; level; level = level->base)
        for (const Operation& operation : level->operations)
            names.insert(operation.name);
    return Value::List(names.begin(), names.end());
}

} // namespace

Value DescribeTypes()
{
    Value::Record types;
    for (const auto& [name, type] : RegisteredTypes()) {
        if (!type->create)
            continue;
        // A getter may look at its component's object.
        SceneObject holder("");
        std::unique_ptr<Referable> sample = type->create();
        // Taken before ownership moves below. The object itself stays where it is, so the instance
        // remains valid as long as `holder` or `sample` lives.
        const Instance instance = InstanceOf(*sample);
        // A component is handed over to `holder`; anything else stays with `sample`. Both last
        // until the end of this turn of the loop, after the fields have been read.
        if (dynamic_cast<Component*>(sample.get()))
            holder.AddComponent(std::unique_ptr<Component>(static_cast<Component*>(sample.release())));
        types.push_back({name, Value::Record{{"fields", DescribeFields(instance)}, {"calls", DescribeCalls(*type)}}});
    }
    return types;
}

} // namespace engine
