#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A round shadow straight below its object, which shows the player where the hero will land: the sun's falls to one
/// side. Put it just above the feet. Only one is drawn at a time.
class DropShadow : public Component {
public:
    static void Declare(Declaration<DropShadow>& type);

    float radius = 0.5f;
    float reach = 30;
};

} // namespace engine
