#pragma once

#include "engine/ui/widget_map.h"

// Where keys and gamepad take the selection. Each of these reads a map that was just refreshed.
namespace engine {

/// The object has a button that is interactable, navigable and not covered.
bool IsSelectable(const WidgetMap& widgets, const SceneObject* object);

/// The preferred selectable button, or else the first; null when there is none.
SceneObject* FirstSelectable(const WidgetMap& widgets);

/// The nearest selectable button along one of the four directions; null when there is none.
SceneObject* NextSelectable(const WidgetMap& widgets, const SceneObject& from, Vec2 direction);

/// The selectable button nearest to a widget, in any direction; null when there is none.
SceneObject* NearestSelectable(const WidgetMap& widgets, const SceneObject& from);

} // namespace engine
