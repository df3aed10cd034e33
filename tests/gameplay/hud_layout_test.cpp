#include "support/screen_layout.h"
#include "support/world_fixture.h"

using namespace engine;

namespace {

using HudLayout = WorldTest;

// What shows on foot, the phone's controls included (the rig is always on), must lie on the screen at any window
// size, each clear of the others: the stick's ring of the buttons beside it, the help line of the moves' buttons.
TEST_F(HudLayout, WhatShowsOnFootFitsAnyWindowWithoutCoveringItself)
{
    for (const char* scene : {"Level0", "Level1", "Level2", "Practice"}) {
        SCOPED_TRACE(scene);
        Restart();
        LoadNamed(scene);
        Step(2);

        std::vector<const SceneObject*> parts;
        const auto addChildren = [&](std::string_view path, std::string_view except = {}) {
            for (const Transform* child : Get<Transform>(path).children()) {
                if (child->object().name != except)
                    parts.push_back(&child->object());
            }
        };
        addChildren("/Level/HUD", "Touch");
        addChildren("/Level/HUD/Touch", "Moves");
        addChildren("/Level/HUD/Touch/Moves");
        for (const char* path : {"/Minimap/Map", "/Minimap/Map/North", "/Crowns/Pictures/Row", "/Help/Line"}) {
            if (const SceneObject* part = Find(path))
                parts.push_back(part);
        }
        std::erase_if(parts, [](const SceneObject* part) { return !part->activeInHierarchy(); });

        for (const Vec2& size : k_windowSizes)
            ExpectOnScreenApart(parts, size);
    }
}

} // namespace
