#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A round shadow straight below its object, which shows the player where the hero will land. It stands in for the
/// sun's shadow of its parent and everything below that, so that a hero casts one shadow, not two. Put it just above
/// the feet. Only one is drawn at a time.
class DropShadow : public Component {
public:
    static void Declare(Declaration<DropShadow>& type);

    float radius = 0.5f;
    float reach = 30;

    /// The one that is drawn: the last that is enabled and has a size; empty when there is none.
    static Ref<DropShadow> Shown();

    /// Whether this one stands in for the sun's shadow of an object.
    bool StandsInFor(const Transform& transform) const;
};

} // namespace engine
