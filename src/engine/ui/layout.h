#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/placement.h"

// Layout is worked out when somebody asks and is stored nowhere, so it is never stale and costs nothing while idle.
// A widget's transform holds only its offset from its anchor: its world position says nothing about the screen.
namespace engine {

/// Where a widget lies on the screen, in pixels; below a world canvas, in that canvas's units.
/// Outside any canvas it is placed as if its root stood on a screen canvas.
WidgetPlacement PlacementOf(const SceneObject& widget);

/// The same for a widget whose parent's placement is known.
WidgetPlacement PlaceWithin(const SceneObject& widget, const WidgetPlacement& parent);

/// In interface units.
Vec2 SizeOf(const SceneObject& widget, Vec2 parentSize);

/// It is active, and neither a disabled canvas nor a faded or locked group stands above it.
bool TakesInput(const SceneObject& widget);

} // namespace engine
