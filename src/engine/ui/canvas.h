#pragma once

#include "engine/scene/component.h"
#include "engine/ui/placement.h"

namespace engine {

/// The root of a tree of widgets. While it is disabled they are neither drawn nor reached by any input.
class Canvas : public Component {
public:
    /// A screen canvas is scaled so that the smaller side of the window holds as many interface units as the smaller
    /// side of this: at 1280 x 720 a unit is a pixel.
    static constexpr Vec2 k_referenceSize{1280, 720};
    /// A world canvas at scale 1 has this many interface units to one of the world's.
    static constexpr float k_unitsPerWorldUnit = 100;

    static void Declare(Declaration<Canvas>& type);

    /// The whole screen, as a screen canvas sees it.
    static WidgetPlacement ScreenPlacement();

    /// Stands at its transform, to be read looking along its forward, and takes no input. Otherwise it is on the
    /// screen, a space of its own that the objects above it neither move, turn nor scale.
    bool inWorld() const { return m_inWorld; }
    void inWorld(bool value);
    /// A higher one is drawn over a lower; among equals, the newer canvas.
    int order = 0;
    /// Turn this off for what is shown during play, whose buttons must leave the keys and the gamepad to the hero.
    bool navigable = true;

    WidgetPlacement placement() const;
    Mat4 toWorld() const;

private:
    void OnAttach() override { inWorld(m_inWorld); }
    void OnEnable() override;
    void OnDestroy() override;

    bool m_inWorld = false;
};

} // namespace engine
