#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Fades or locks an object and every widget below it. At opacity 0 they take no input either.
class WidgetGroup : public Component {
public:
    static void Declare(Declaration<WidgetGroup>& type);

    float opacity = 1;
    /// When off, input passes through them as if they were not there.
    bool interactable = true;
};

} // namespace engine
