#pragma once

#include "engine/scene/scene_object.h"

#include <vector>

/// Window sizes from the smallest that is played, 500 x 480, up. The interface is 720 units along the window's smaller
/// side, so a square window is the tightest both ways, a tall one the narrowest and a wide one the lowest.
inline const engine::Vec2 k_windowSizes[] = {{1280, 720}, {640, 480},  {500, 480},  {500, 500},
                                             {500, 700},  {720, 1280}, {1920, 1080}};

/// Sets the screen to `size`, and expects each widget that shows to lie on it, clear of all the others but its own
/// parts: a text by the lines that it writes, a widget that takes touches by its rectangle, and any other image by
/// what it draws. A failure names the widgets, where they lie and the size.
void ExpectOnScreenApart(const std::vector<const engine::SceneObject*>& widgets, engine::Vec2 size);

/// Neither covers the other, judged as above, on the screen as it is.
bool SeenApart(const engine::SceneObject& widget, const engine::SceneObject& other);
