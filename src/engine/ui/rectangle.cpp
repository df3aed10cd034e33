/*
 * Works out a widget's extent from its own size or from a share of its parent's.
 */
#include "engine/ui/rectangle.h"

#include "engine/content/declaration.h"

namespace engine {

void Rectangle::Declare(Declaration<Rectangle>& type)
{
    type.Setting("size", &Rectangle::size);
    type.Setting("anchor", &Rectangle::anchor);
    type.Setting("pivot", &Rectangle::pivot);
    type.Setting("stretch", &Rectangle::stretch);
    type.Setting("margin", &Rectangle::margin);
}
REGISTER_TYPE(Rectangle);

Vec2 Rectangle::SizeWithin(Vec2 parentSize) const
{
    // A parent extent of 400, a stretch of 0.5 and a margin of 10 give 180. Each axis chooses for
    // itself.
    const Vec2 stretched = parentSize * stretch - 2.0f * margin;
    return glm::max(glm::mix(size, stretched, glm::greaterThan(stretch, Vec2(0))), 0.0f);
}

} // namespace engine
