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

/// Cuts off whatever the widgets below it draw outside its rectangle, which is taken to be upright.
class Mask : public Component {
public:
    static void Declare(Declaration<Mask>& type);

    /// Of the corners, in interface units. Half the size or more gives a disc.
    float radius = 0;
};

} // namespace engine
