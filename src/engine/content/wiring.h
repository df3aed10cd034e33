#pragma once

#include "engine/content/reader.h"
#include "engine/scene/event_list.h"

namespace engine {

/// Prepares a call of the operation at `address`, or a write to the setting or property there. It passes `with` (a
/// list, for several parameters); without it, the event's own argument if that is of the type wanted. Empty, and
/// reported, when nothing fits. Run it with `listener.call(argument)` while `listener.owner` lives.
std::optional<EventListBase::Listener> BindCall(std::string_view address, const Value* with,
                                                const std::type_info* eventArgument, const Reader& reader);

/// Calls one of the component's declared operations after `seconds` of scaled time, even if it is disabled by then.
void CallLater(Component& component, std::string_view name, float seconds);

} // namespace engine
