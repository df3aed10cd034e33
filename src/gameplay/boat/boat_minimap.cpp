/*
 * Picks the transform that the base minimap follows: Player2 in boat mode, else the scene's player
 * marker.
 */
#include "gameplay/boat/boat_minimap.h"

#include "engine/content/declaration.h"

void BoatMinimap::ChooseTracked()
{
    // With no marker in the scene, the transform tracked before stays in place.
    if (isBoat)
        tracked = Player2;
    else if (const auto marker = FindComponent<PlayerMarker>())
        tracked = marker->transform();
}

void BoatMinimap::Declare(Declaration<BoatMinimap>& type)
{
    type.Base<Minimap>();
    type.Setting("Player2", &BoatMinimap::Player2).Tooltip("The boat's hull, in a scene that has one.");
    type.Property("isBoat", &BoatMinimap::isBoat);
    type.Call("BoatTrue", &BoatMinimap::BoatTrue);
    type.Call("BoatFalse", &BoatMinimap::BoatFalse);
}
REGISTER_TYPE(BoatMinimap);
