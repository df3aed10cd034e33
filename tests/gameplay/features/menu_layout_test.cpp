#include "engine/ui/button.h"
#include "gameplay/features/menu_fixture.h"
#include "support/screen_layout.h"

namespace {

using MenuLayout = MenuTest;

// The interface scales by the window's smaller side, so a narrow or a tall window has fewer units across than
// 1280 x 720: every button of each screen must still lie on it, clear of the others.
TEST_F(MenuLayout, EveryScreensButtonsFitANarrowOrTallWindowWithoutCoveringEachOther)
{
    Boot();
    for (const Vec2& size : {Vec2(1280, 720), Vec2(640, 480), Vec2(500, 700)}) {
        for (const char* screen : {"/Main", "/Shop", "/TapReward", "/ModeSelect/Modes"}) {
            std::vector<const SceneObject*> buttons;
            for (const Ref<Button>& button : Find(screen)->GetComponentsInChildren<Button>())
                buttons.push_back(&button->object());
            ExpectOnScreenApart(buttons, size);
        }
    }
}

} // namespace
