#include "boat_fixture.h"
#include "support/screen_layout.h"

namespace {

// The interface scales by the window's smaller side, so a 4 by 3 window has 960 units across and a tall one 720:
// what the boat shows aboard, with the level's minimap and crowns, must still lie on the screen, each clear of the
// others, in either control mode.
TEST_F(BoatTest, WhatShowsAboardFitsANarrowOrTallWindowWithoutCoveringItself)
{
    for (const ControllerType mode : {ControllerType::Mobile, ControllerType::KeyboardMouse}) {
        LoadNamed("Level0");
        BoatSystemManager::Instance->controllerType = mode;
        StepSeconds(1.2);
        Call("/Boat/Hull/Boarding:BoatNstel.Boat_Mutq");
        Step(2);
        ASSERT_TRUE(aboard());

        std::vector<const SceneObject*> parts;
        for (const char* path : {"/Boat/Buttons/Leave", "/Minimap/Map", "/Minimap/Map/North", "/Crowns/Pictures/Row",
                                 "/Boat/Interface/GameUI/Joystick/Base"})
            parts.push_back(Find(path));
        // The joystick's own rectangle is an invisible pad for the thumb, which may lie under anything.
        for (const Transform* part : Get<Transform>("/Boat/Interface/GameUI").children())
            if (part->object().name != "Joystick")
                parts.push_back(&part->object());
        std::erase_if(parts, [](const SceneObject* part) { return !part->activeInHierarchy(); });

        for (const Vec2& size : k_windowSizes)
            ExpectOnScreenApart(parts, size);
    }
}

} // namespace
