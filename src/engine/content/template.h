#pragma once

#include "engine/scene/scene_object.h"

#include <string>

namespace engine {

/// An object described under content/templates, of which the game makes copies.
struct Template {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
};

// A copy's creation and enable hooks run inside the call, with its pose and parent already in place. An empty template
// is an error like an empty Ref.

/// With the template's own pose, taken as local to `parent`.
SceneObject& Instantiate(const Template& original, Ref<Transform> parent = nullptr);
/// At a world pose.
SceneObject& Instantiate(const Template& original, Vec3 position, Quat rotation, Ref<Transform> parent = nullptr);

} // namespace engine
