#pragma once

#include "engine/ui/graphic.h"

namespace engine {

/// A bar that fills from the left to show a value. The player cannot move it.
class Slider : public Graphic {
public:
    static void Declare(Declaration<Slider>& type);

    float value = 0;
    /// The values at which it is empty and full.
    float min = 0;
    float max = 100;
    Color color{1, 0.78f, 0.2f, 1};
    Color trackColor{0, 0, 0, 0.5f};

    void Draw(DrawList& list, const WidgetPlacement& placement) override;
};

} // namespace engine
