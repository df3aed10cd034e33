#pragma once

#include "engine/scene/component.h"
#include "engine/ui/alignment.h"

namespace engine {

/// A widget's size and the part of its parent that it keeps to. The transform does the rest: its local position is the
/// offset from that place, in interface units, and its local rotation and scale apply about the pivot.
///
/// A widget without one is 100 by 100 and centred. An object that is no widget at all fills its parent, so it groups
/// its children without moving them.
class Rectangle : public Component {
public:
    static constexpr float k_defaultExtent = 100;

    static void Declare(Declaration<Rectangle>& type);

    Vec2 size{k_defaultExtent};
    /// This corner or edge of the widget lies on the same one of its parent.
    Alignment anchor = Alignment::Center;
    Alignment pivot = Alignment::Center;
    /// Where it is above 0, the extent is this share of the parent's, and `size` does not count.
    Vec2 stretch;
    /// Taken off each side of a stretched extent.
    Vec2 margin;

    Vec2 SizeWithin(Vec2 parentSize) const;
};

} // namespace engine
