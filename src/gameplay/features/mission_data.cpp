/*
 * Binds a mission's values to their setting names; MissionController reads them when a run starts.
 */
#include "gameplay/features/mission_data.h"

#include "engine/content/declaration.h"

void MissionData::Declare(Declaration<MissionData>& type)
{
    type.Setting("missionName", &MissionData::missionName);
    // Read again at each pickup, whereas the number of pickups placed comes from
    // collectableSpawnPoints.
    type.Setting("totalObjects", &MissionData::totalObjects).Tooltip("Pickups to take; may be more than there are.");
    type.Setting("missionTime", &MissionData::missionTime).Tooltip("Seconds.");
    type.Setting("collectablePrefabs", &MissionData::collectablePrefabs);
    type.Setting("collectableSpawnPoints", &MissionData::collectableSpawnPoints);
    type.Setting("playerSpawnPoint", &MissionData::playerSpawnPoint);
}
REGISTER_TYPE(MissionData);
