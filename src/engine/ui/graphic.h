#pragma once

#include "engine/scene/component.h"
#include "engine/ui/draw_list.h"

namespace engine {

/// The base of every component that shows something in a widget's rectangle. Those of one object are drawn in order,
/// and before its children.
class Graphic : public Component {
public:
    virtual void Draw(DrawList& list, const WidgetPlacement& placement) = 0;

    /// Whether it keeps pointers, and the keys' selection, from what lies behind it.
    virtual bool solid() const { return false; }
};

} // namespace engine
