#include "boat_fixture.h"
#include "gameplay/features/mission_controller.h"

#include "support/screen_layout.h"
#include <set>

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

// Back in the ring after a run, the boat is offered the mission again beside its retry and quit: the three buttons,
// the clock, the count and the outcome all show at once, apart, each button with a key of its own.
TEST_F(BoatTest, TheMissionPanelShowsEverythingAtOnceWithAKeyForEachButton)
{
    for (const ControllerType mode : {ControllerType::Mobile, ControllerType::KeyboardMouse}) {
        Restart();
        LoadNamed("Level0");
        BoatSystemManager::Instance->controllerType = mode;
        StepSeconds(1.2);
        Call("/Boat/Hull/Boarding:BoatNstel.Boat_Mutq");
        PlaceBoat(Get<Transform>("/RaceZone").position(), 0);
        ASSERT_TRUE(StepUntil([] { return shown("/Missions/Panel/Start"); }, 2));
        TapKey("M");
        MissionController& missions = Get<MissionController>("/Missions");
        ASSERT_TRUE(missions.missionActive);
        while (missions.missionActive)
            missions.CollectObject();
        Step();

        std::vector<const SceneObject*> parts;
        std::set<std::string> keys;
        for (const char* name : {"Status", "Timer", "Progress", "Start", "Retry", "Quit"}) {
            parts.push_back(Find(fmt::format("/Missions/Panel/{}", name)));
            EXPECT_TRUE(parts.back()->activeInHierarchy()) << name;
        }
        for (const char* button : {"Start", "Retry", "Quit"}) {
            const std::string label = Get<Text>(fmt::format("/Missions/Panel/{}/Label", button)).text;
            keys.insert(label.substr(label.find('(')));
        }
        EXPECT_EQ(keys.size(), 3u) << "two buttons that show together name one key";
        for (const char* path :
             {"/Minimap/Map", "/Crowns/Pictures/Row", "/Boat/Buttons/Leave", "/Boat/Interface/GameUI/Joystick/Base"})
            parts.push_back(Find(path));
        for (const Transform* part : Get<Transform>("/Boat/Interface/GameUI").children())
            if (part->object().name != "Joystick")
                parts.push_back(&part->object());
        std::erase_if(parts, [](const SceneObject* part) { return !part->activeInHierarchy(); });
        for (const Vec2& size : {Vec2(1280, 720), Vec2(640, 480), Vec2(500, 700)})
            ExpectOnScreenApart(parts, size);

        TapKey("T");
        EXPECT_TRUE(missions.missionActive) << "the retry key starts the run again";
    }
}

} // namespace
