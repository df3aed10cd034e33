#pragma once

#include "engine/scene/transform.h"

namespace engine {

/// How opaque the camera's subject is drawn with the camera `gap` units from it: fully beyond about 1.5 m, fading
/// out as the camera comes in, and not at all from 0.5 m, where the model would fill the screen.
float SubjectOpacity(float gap);

/// Gives every renderer of `subject` and its children that opacity.
void FadeSubject(const Transform& subject, float opacity);

} // namespace engine
