#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "gameplay/features/menu_fixture.h"
#include "support/screen_layout.h"

namespace {

using MenuLayout = MenuTest;

// The interface scales by the window's smaller side, so a narrow or a tall window has fewer units across than
// 1280 x 720: every button and every line of text of each screen must still lie on it, clear of the others.
TEST_F(MenuLayout, EveryScreensButtonsAndWordsFitANarrowOrTallWindowWithoutCoveringEachOther)
{
    Boot();
    for (const Vec2& size : k_windowSizes) {
        for (const char* screen : {"/Main", "/Shop", "/TapReward", "/ModeSelect/Modes"}) {
            std::vector<const SceneObject*> parts;
            for (const Ref<Button>& button : Find(screen)->GetComponentsInChildren<Button>())
                parts.push_back(&button->object());
            for (const Ref<Text>& text : Find(screen)->GetComponentsInChildren<Text>()) {
                if (!text->object().GetComponentInParent<Button>())
                    parts.push_back(&text->object());
            }
            ExpectOnScreenApart(parts, size);
        }
    }
}

} // namespace
