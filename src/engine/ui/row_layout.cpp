/*
 * Measures a row from its active children and places each one after those before it. Both methods
 * measure along the row with a parent size of zero, so the offsets fit the length that SizeWithin
 * reports.
 */
#include "engine/ui/row_layout.h"

#include "engine/content/declaration.h"
#include "engine/ui/layout.h"
#include "engine/ui/rectangle.h"

namespace engine {

void RowLayout::Declare(Declaration<RowLayout>& type)
{
    type.Setting("vertical", &RowLayout::vertical);
    type.Setting("spacing", &RowLayout::spacing);
    type.Setting("padding", &RowLayout::padding);
}
REGISTER_TYPE(RowLayout);

// The row's length comes from its children, so a child that stretches along the row is measured as having none.

Vec2 RowLayout::SizeWithin(Vec2 parentSize) const
{
    // One spacing short, to cancel the one too many that the loop adds: two children of 100 with a
    // spacing of 20 give 220. With no children it stays negative and is raised to 0 below.
    float length = -spacing;
    Vec2 largest;
    for (const Transform* child : transform().children()) {
        if (child->object().active()) {
            const Vec2 childSize = SizeOf(child->object(), {});
            length += childSize[axis()] + spacing;
            largest = glm::max(largest, childSize);
        }
    }
    const Ref<Rectangle> rectangle = GetComponent<Rectangle>();
    Vec2 size = rectangle ? rectangle->SizeWithin(parentSize) : largest + 2 * padding;
    size[axis()] = std::max(length, 0.0f) + 2 * padding;
    return size;
}

Vec2 RowLayout::OffsetOf(const SceneObject& child, Vec2 size) const
{
    // The child's centre if it were first: 100 long in a row of 220 without padding, it lies at
    // -60. A sibling of 100 and a spacing of 20 before it move it to 60.
    float along = padding - size[axis()] / 2 + SizeOf(child, {})[axis()] / 2;
    for (const Transform* sibling : transform().children()) {
        if (sibling == &child.transform())
            break;
        if (sibling->object().active())
            along += SizeOf(sibling->object(), {})[axis()] + spacing;
    }
    return vertical ? Vec2(0, -along) : Vec2(along, 0);
}

} // namespace engine
