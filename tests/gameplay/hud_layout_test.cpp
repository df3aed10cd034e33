#include "engine/ui/text.h"
#include "support/screen_layout.h"
#include "support/world_fixture.h"

using namespace engine;

namespace {

using HudLayout = WorldTest;

// What shows on foot, the phone's controls included (the rig is always on), must lie on the screen at any window
// size, each clear of the others: the stick's ring of the buttons beside it, the help line of the moves' buttons, the
// boat's board button of the mission panel.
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
        // Beside the boat, in a mission's ring with the boat left in it after a run: the board button and all of
        // the mission panel at once.
        if (Find("/Boat")) {
            for (const char* path : {"/Boat/Buttons/Board", "/Missions/Panel", "/Missions/NoBoat"})
                Find(path)->active(true);
            for (const Transform* part : Get<Transform>("/Missions/Panel").children()) {
                part->object().active(true);
                if (part->object().name != "Backdrop")
                    parts.push_back(&part->object());
            }
            Get<Text>("/Missions/Panel/Status").text = "Mission completed.\U0001F389";
            Get<Text>("/Missions/Panel/Timer").text = "Time: 120";
            Get<Text>("/Missions/Panel/Progress").text = "10/10";
            parts.push_back(Find("/Boat/Buttons/Board"));
            parts.push_back(Find("/Missions/NoBoat"));
        }
        std::erase_if(parts, [](const SceneObject* part) { return !part->activeInHierarchy(); });

        for (const Vec2& size : k_windowSizes)
            ExpectOnScreenApart(parts, size);
    }
}

} // namespace
