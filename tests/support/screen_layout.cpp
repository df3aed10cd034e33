#include "support/screen_layout.h"

#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"

#include <gtest/gtest.h>

using namespace engine;

void ExpectOnScreenApart(const std::vector<const SceneObject*>& widgets, Vec2 size)
{
    Service<Screen>().size = size;
    std::vector<std::pair<std::string, Region>> placed;
    for (const SceneObject* widget : widgets) {
        const Region bounds = PlacementOf(*widget).bounds();
        const std::string name = fmt::format("{} at {} x {}", widget->path(), size.x, size.y);
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(bounds.min, Vec2(0))) &&
                    glm::all(glm::lessThanEqual(bounds.max, size)))
            << name << " leaves the screen";
        for (const auto& [other, otherBounds] : placed)
            EXPECT_FALSE(bounds.Overlaps(otherBounds)) << name << " covers " << other;
        placed.emplace_back(name, bounds);
    }
}
