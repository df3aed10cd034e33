#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "gameplay/features/menu_fixture.h"

namespace {

using MenuLayout = MenuTest;

// The interface scales by the window's smaller side, so a narrow or a tall window has fewer units across than
// 1280 x 720: every button of each screen must still lie on it, clear of the others.
TEST_F(MenuLayout, EveryScreensButtonsFitANarrowOrTallWindowWithoutCoveringEachOther)
{
    Boot();
    for (const Vec2 size : {Vec2(1280, 720), Vec2(640, 480), Vec2(500, 700)}) {
        Service<Screen>().size = size;
        for (const char* screen : {"/Main", "/Shop", "/TapReward", "/ModeSelect/Modes"}) {
            std::vector<std::pair<std::string, Region>> placed;
            for (const Ref<Button>& button : Find(screen)->GetComponentsInChildren<Button>()) {
                const Region bounds = PlacementOf(button->object()).bounds();
                const std::string name = fmt::format("{} at {} x {}", button->object().path(), size.x, size.y);
                EXPECT_TRUE(glm::all(glm::greaterThanEqual(bounds.min, Vec2(0))) &&
                            glm::all(glm::lessThanEqual(bounds.max, size)))
                    << name << " leaves the screen";
                for (const auto& [other, otherBounds] : placed)
                    EXPECT_FALSE(bounds.Overlaps(otherBounds)) << name << " covers " << other;
                placed.emplace_back(name, bounds);
            }
        }
    }
}

} // namespace
