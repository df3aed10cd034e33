#pragma once

#include "engine/scene/transform.h"

namespace engine {

/// How opaque the camera's subject is drawn with the camera `gap` units from its centre line: fully from 2.5 m, half
/// at 1.5 m, and not at all within 0.6 m, where the model would fill the screen.
float SubjectOpacity(float gap);

/// Gives every renderer of `subject` and its children that opacity.
void FadeSubject(const Transform& subject, float opacity);

} // namespace engine
