#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

/// Lines up its active children, left to right or top to bottom, and is as long as they need. Across the row it has
/// its Rectangle's extent, or without one the widest child's.
class RowLayout : public Component {
public:
    static void Declare(Declaration<RowLayout>& type);

    bool vertical = false;
    float spacing = 20;
    /// Between the children and each of its edges.
    float padding = 0;

    Vec2 SizeWithin(Vec2 parentSize) const;
    /// Where one of its children lies, from the centre of a row of that size.
    Vec2 OffsetOf(const SceneObject& child, Vec2 size) const;

private:
    int axis() const { return vertical ? 1 : 0; }
};

} // namespace engine
