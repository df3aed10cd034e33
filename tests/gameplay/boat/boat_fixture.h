#pragma once

#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/boat/boat_controller.h"
#include "gameplay/boat/boat_nstel.h"
#include "gameplay/boat/boat_system_manager.h"
#include "gameplay/boat/game_canvas.h"
#include "gameplay/boat/gasoline.h"
#include "gameplay/boat/gun_controller.h"
#include "gameplay/player/player.h"
#include "support/world_fixture.h"

using namespace Brimvolt;
using namespace VORDANE::Trellwick;

/// The boat bay of the game's content: the hero on the pier beside the moored boat, in either control mode.
class BoatTest : public WorldTest {
protected:
    void LoadBay(ControllerType mode = ControllerType::KeyboardMouse)
    {
        LoadNamed("BoatBay");
        BoatSystemManager::Instance->controllerType = mode;
        Step(2);
    }

    static Transform& hull() { return Get<Transform>("/Boat/Hull"); }
    static BoatController& boat() { return Get<BoatController>("/Boat/Hull"); }
    static RigidBody& body() { return Get<RigidBody>("/Boat/Hull"); }
    static Gasoline& tank() { return Get<Gasoline>("/Boat/Hull"); }
    static GunController& guns() { return Get<GunController>("/Boat/Hull"); }
    static GameCanvas& canvas() { return Get<GameCanvas>("/Boat/Interface"); }
    /// Found by type, since it moves under the boat while aboard.
    static Player& hero() { return *FindComponent<Player>(); }
    static bool aboard() { return hero().transform().parent() != nullptr; }
    static bool shown(std::string_view path) { return Find(path) && Find(path)->activeInHierarchy(); }

    /// Presses the board or leave key, which works whichever button shows.
    void PressBoardKey() { TapKey("B"); }

    /// Places the boat as a teleport would, at sea level, facing `heading` degrees from +z.
    static void PlaceBoat(Vec3 position, float heading)
    {
        hull().SetPositionAndRotation({position.x, 1.2f, position.z}, FromEuler({0, heading, 0}));
        body().velocity(k_zero);
        body().angularVelocity(k_zero);
    }

    /// A fresh world in which the hero has just gone aboard, once the level has started.
    void BoardIn(ControllerType mode, std::uint64_t seed = 0)
    {
        Restart(seed);
        LoadBay(mode);
        StepSeconds(1.2);
        WalkAboard();
    }

    /// Boards from the pier by walking into the boat's zone and pressing the key.
    void WalkAboard()
    {
        Hold("Movement", {-1, 0});
        ASSERT_TRUE(StepUntil([] { return shown("/Boat/Buttons/Board"); }, 5)) << "the board button never showed";
        Release("Movement");
        PressBoardKey();
        ASSERT_TRUE(aboard());
    }
};
