#pragma once

#include "engine/scene/scene_object.h"

#include <vector>

/// Sets the screen to `size`, and expects each widget to lie on it, clear of all the others. A failure names the
/// widgets and the size.
void ExpectOnScreenApart(const std::vector<const engine::SceneObject*>& widgets, engine::Vec2 size);
