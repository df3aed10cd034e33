#pragma once

#include "engine/ui/graphic.h"

#include <string>

namespace engine {

/// Writing in a widget's rectangle, which it overflows if it must. Lengths are in interface units.
class Text : public Graphic {
public:
    static void Declare(Declaration<Text>& type);

    /// UTF-8.
    std::string text;
    Color color;
    float fontSize = 24;
    bool bold = false;
    Alignment align = Alignment::Center;
    /// Breaks lines between words, at the rectangle's width.
    bool wrap = false;
    float outline = 0;
    /// How far below it a shadow falls.
    float shadow = 0;
    /// Of the shadow too.
    Color outlineColor{0.08f, 0.1f, 0.2f, 1};

    void Draw(DrawList& list, const WidgetPlacement& placement) override;
};

} // namespace engine
