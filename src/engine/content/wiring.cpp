/*
 * Turns an address and an optional "with" into a call that is ready to run. ReadWiring hands each
 * entry of a list to BindCall, which resolves the address, gathers the candidates of that name and
 * returns the first that TryBind accepts. The values in "with" are converted once, while binding,
 * and the finished call only passes pointers to them. The loading's list of faults also serves as
 * the test of a conversion: if it has grown, the candidate did not fit.
 */
#include "engine/content/wiring.h"

#include "engine/content/address.h"
#include "engine/content/codec.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

#include <fmt/core.h>

#include <stdexcept>

namespace engine {
namespace {

struct Candidate {
    Operation operation;
    // The data pointer of the level that declares the operation, which for a base differs in type
    // from the instance's own.
    void* owner;
};

/// Every overload of that name. A member that can be written is an operation with one parameter.
std::vector<Candidate> FindCandidates(Instance instance, std::string_view name)
{
    std::vector<Candidate> candidates;
    // Derived levels come first and bases are added, not hidden, so an inherited overload is still
    // tried when the derived ones do not fit.
    for (Instance level = instance; level; level = level.base())
        for (const Operation& operation : level.type->operations)
            if (operation.name == name)
                candidates.push_back({operation, level.data});

    // Added last, so an operation of the same name wins if both fit.
    if (const auto [member, owner] = FindMember(instance, name); member && member->writable()) {
        const auto assign = [member = member](void* to, const void* const* arguments) {
            member->Assign(to, arguments[0]);
        };
        candidates.push_back({{member->name, {member->kind}, assign}, owner});
    }
    return candidates;
}

/// The values that `with` gives to `count` parameters; none when it does not fit that many.
std::optional<std::span<const Value>> Spread(const Value* with, std::size_t count)
{
    if (!with)
        return count == 0 ? std::optional(std::span<const Value>()) : std::nullopt;
    // A single parameter takes the value whole, even a list: [5] stays a list for one parameter,
    // while [5, 6] is split between two.
    if (count == 1)
        return std::span(with, 1);
    if (count > 1 && with->AsList() && with->AsList()->size() == count)
        return std::span(*with->AsList());
    return std::nullopt;
}

/// With `forwards`, the event's argument goes to the first parameter and `with` to the rest.
std::function<void(const void*)> TryBind(const Candidate& candidate, bool forwards, const Value* with,
                                         const Reader& reader)
{
    // With `forwards` there must be at least one parameter, which BindCall checks beforehand.
    const std::span parameters = std::span(candidate.operation.parameters).subspan(forwards ? 1 : 0);
    const auto values = Spread(with, parameters.size());
    if (!values)
        return nullptr;

    const std::size_t faultsBefore = reader.loading().faults.size();
    std::vector<std::shared_ptr<void>> held;
    for (const ValueKind* kind : parameters) {
        Reader withReader = reader.Inside("with");
        // Read before the new value is added to `held`, while its size is still this parameter's
        // index.
        const Value& value = (*values)[held.size()];
        kind->read(held.emplace_back(kind->create()).get(), value, withReader);
    }
    if (reader.loading().faults.size() > faultsBefore)
        return nullptr;

    // Copies of the call share the converted values, which live as long as the last copy.
    return [candidate, forwards, held](const void* argument) {
        // Slot 0 starts as the event's argument. Forwarding puts the first held value in slot 1;
        // otherwise it replaces slot 0. A ninth argument makes at() throw.
        std::array<const void*, 8> arguments{argument};
        for (std::size_t i = 0; i < held.size(); ++i)
            arguments.at(i + forwards) = held[i].get();
        candidate.operation.invoke(candidate.owner, arguments.data());
    };
}

} // namespace

std::optional<EventListBase::Listener> BindCall(std::string_view address, const Value* with,
                                                const std::type_info* eventArgument, const Reader& reader)
{
    const std::optional<Target> target = Resolve(address, reader);
    if (!target)
        return std::nullopt;

    // A temporary that is no object of its own is a mere copy, and a change to it would be lost.
    // It gets no candidates, so the address is reported.
    const bool isCopy = target->temporary && !target->instance.owner;
    const std::vector<Candidate> candidates = FindCandidates(isCopy ? Instance{} : target->instance, target->member);
    if (candidates.empty()) {
        reader.Fault(fmt::format("\"{}\" is nothing that can be called or set", address));
        return std::nullopt;
    }

    // What an overload has against `with` only counts if no other one takes it.
    Faults& faults = reader.loading().faults;
    const std::size_t faultsBefore = faults.size();
    // Without a "with", overloads that take the event's argument are tried before those without
    // parameters. With one, it is first matched against all parameters, then against those after
    // the event's argument.
    for (const bool forwards : {with == nullptr, with != nullptr}) {
        for (const Candidate& candidate : candidates) {
            const auto& parameters = candidate.operation.parameters;
            // The types must be identical: an event that carries an int does not feed a float
            // parameter.
            if (forwards && (!eventArgument || parameters.empty() || parameters.front()->type != *eventArgument))
                continue;
            if (auto call = TryBind(candidate, forwards, with, reader)) {
                faults.resize(faultsBefore);
                return EventListBase::Listener{target->owner, std::move(call)};
            }
        }
    }
    // A failed conversion has already reported something more exact; this covers the case where no
    // parameter list matched at all.
    if (faults.size() == faultsBefore)
        reader.Fault(
            fmt::format("\"{}\" {}", address, with ? "does not take what \"with\" gives" : "needs a \"with\""));
    return std::nullopt;
}

void detail::ReadWiring(EventListBase& event, const std::type_info* argument, const Value& value, Reader& reader)
{
    if (!value.AsList())
        return reader.Expected("a list of calls", value);

    std::vector<EventListBase::Listener> listeners;
    for (std::size_t i = 0; i < value.AsList()->size(); ++i) {
        const Value& entry = (*value.AsList())[i];
        const Value* address = entry.Find("call");
        const Value* with = entry.Find("with");
        // Find gives null for anything but a record, so AsRecord is only followed once "call" was
        // found. The size check refuses unknown and repeated keys.
        if (!address || !address->AsText() || entry.AsRecord()->size() != (with ? 2u : 1u))
            reader.Item(i).Expected("an address as \"call\", and at most a \"with\"", entry);
        else if (auto listener = BindCall(*address->AsText(), with, argument, reader.Item(i)))
            listeners.push_back(std::move(*listener));
    }
    // Entries that failed are left out, and the others are still wired.
    event.Wire(std::move(listeners));
}

void CallLater(Component& component, std::string_view name, float seconds)
{
    // A component whose class is not registered has no candidates and ends in the exception below.
    for (const Candidate& candidate : FindCandidates(InstanceOf(component), name))
        if (candidate.operation.parameters.empty())
            return Service<Scheduler>().After(seconds, component,
                                              [candidate] { candidate.operation.invoke(candidate.owner, nullptr); });
    throw std::runtime_error(fmt::format("asked for a call of \"{}\", which it does not declare", name));
}

} // namespace engine
