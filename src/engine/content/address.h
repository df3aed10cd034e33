#pragma once

#include "engine/content/reader.h"

namespace engine {

/// Where an address leads: `path`, `path.active`, `path:Type` or `path:Type.member`, with members that nest.
struct Target {
    Ref<SceneObject> object;
    Ref<Referable> owner;            ///< The object, component or asset that `instance` is, or is part of.
    Instance instance;               ///< What has the last member. Empty for a bare path.
    std::string member;              ///< The last name, which may be a setting's, a property's or a call's, or none.
    std::shared_ptr<void> temporary; ///< Holds `instance` when a getter returned it.
};

/// Empty, and reported, when it leads nowhere. Whether the last name exists is the caller's question.
std::optional<Target> Resolve(std::string_view address, const Reader& reader);

/// Null when the getter cannot answer, as before its component is set up.
Value ValueOf(BoundMember member);

/// What an address in the running scene holds now; null while it names nothing.
Value Watch(std::string_view address);

} // namespace engine
