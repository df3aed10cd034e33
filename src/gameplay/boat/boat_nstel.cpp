/*
 * Moves the hero between walking and driving by switching objects and components on and off. The
 * trigger callbacks show and hide the board button. Boat_Mutq seats the hero and hands view and
 * controls to the boat, and Boat_Exit gives them back. Both go through SwitchBoat for the water,
 * the hull and the aboard-only objects, so OnFirstFrame must have found the boat's parts first.
 */
#include "gameplay/boat/boat_nstel.h"

#include "engine/content/declaration.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/canvas.h"
#include "gameplay/boat/game_canvas.h"
#include "gameplay/player/player.h"
#include "gameplay/player/states/idle_player_state.h"

using namespace VORDANE::Trellwick;
using Brimvolt::GameCanvas;

namespace {

// Relative to BoatSystem, the hero's parent while aboard.
constexpr Vec3 k_seat{-0.88f, 1.19f, -2.15f};

} // namespace

void BoatNstel::Declare(Declaration<BoatNstel>& type)
{
    type.Requires<Collider>();
    type.Setting("Boat", &BoatNstel::Boat).Required();
    type.Setting("BoatSystem", &BoatNstel::BoatSystem).Required();
    type.Setting("Gorilla", &BoatNstel::Gorilla).Required();
    type.Setting("GorillaUI", &BoatNstel::GorillaUI).Required();
    type.Setting("GorillaCamera", &BoatNstel::GorillaCamera).Required();
    type.Setting("ButtonEnter", &BoatNstel::ButtonEnter).Required();
    type.Setting("ButtonExit", &BoatNstel::ButtonExit).Required();
    type.Setting("Water", &BoatNstel::Water).Required();
    type.Setting("MapScript", &BoatNstel::MapScript).Required();
    type.Call("Boat_Mutq", &BoatNstel::Boat_Mutq);
    type.Call("Boat_Exit", &BoatNstel::Boat_Exit);
}
REGISTER_TYPE(BoatNstel);

void BoatNstel::OnFirstFrame()
{
    // The parts are told apart by order alone, so reordering Boat's children breaks boarding. With
    // fewer than three, the references below stay empty.
    const std::vector<Transform*>& parts = Boat->transform().children();
    if (parts.size() < 3)
        return LogError("{} needs the boat's interface, hull and aboard-only objects as its first children",
                        Boat->path());
    m_interface = parts[0]->object();
    m_hull = parts[1]->object();
    m_aboardOnly = parts[2]->object();

    // The scene starts in the on-foot state, the same one that SwitchBoat(false) restores.
    Water->GetComponent<BoxCollider>()->trigger(true);
    m_interface->GetComponent<GameCanvas>()->enabled(false);
    m_hull->GetComponent<RigidBody>()->kinematic(true);
    m_interface->GetComponent<Canvas>()->enabled(false);
    m_aboardOnly->active(false);
}

void BoatNstel::OnFrame()
{
    HideBoardButtonWithoutBoat();
}

void BoatNstel::OnDestroy()
{
    // On the hull, it goes down with it.
    if (ButtonEnter)
        ButtonEnter->active(false);
}

void BoatNstel::HideBoardButtonWithoutBoat() const
{
    // The hull can be destroyed while the hero stands at the button, with no trigger exit to hide
    // it, so this is checked every frame.
    if (!m_hull && ButtonEnter && ButtonEnter->active())
        ButtonEnter->active(false);
}

void BoatNstel::OnTriggerEnter(Collider& other)
{
    // A sunk boat is gone for good, and so is the way aboard.
    if (other.CompareTag("Player") && m_hull)
        ButtonEnter->active(true);
}

void BoatNstel::OnTriggerExit(Collider& other)
{
    if (other.CompareTag("Player"))
        ButtonEnter->active(false);
}

void BoatNstel::Boat_Mutq()
{
    if (!m_hull)
        return;

    SwitchBoat(true);
    m_interface->GetComponent<GameCanvas>()->enabled(true);
    m_interface->GetComponent<Canvas>()->enabled(true);
    GorillaUI->active(false);
    GorillaCamera->active(false);

    // The hero's own controller goes off before he is parented and placed, so that it cannot move
    // him off the seat.
    Gorilla->GetComponent<EntityController>()->enabled(false);
    Gorilla->transform().SetParent(BoatSystem->transform());
    Gorilla->transform().localPosition(k_seat);
    Gorilla->transform().localRotation(Quat());
    Gorilla->GetComponent<Player>()->states().Change<IdlePlayerState>();

    ButtonEnter->active(false);
    ButtonExit->active(true);
    MapScript->BoatTrue();
}

void BoatNstel::Boat_Exit()
{
    SwitchBoat(false);
    m_interface->GetComponent<Canvas>()->enabled(false);
    GorillaUI->active(true);
    GorillaCamera->active(true);

    // He leaves the seat's parent first, and only then is his controller switched on to move him.
    Gorilla->transform().SetParent(nullptr);
    Gorilla->GetComponent<EntityController>()->enabled(true);

    ButtonExit->active(false);
    MapScript->BoatFalse();
}

// Aboard, the water is solid and physics moves the hull; on foot, the water is a trigger and the
// kinematic hull ignores forces. The hull may already be gone, hence the test.
void BoatNstel::SwitchBoat(bool aboard)
{
    Water->GetComponent<BoxCollider>()->trigger(!aboard);
    if (m_hull)
        m_hull->GetComponent<RigidBody>()->kinematic(!aboard);
    m_aboardOnly->active(aboard);
}
