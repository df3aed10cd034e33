#pragma once

#include "engine/content/asset.h"
#include "engine/content/template.h"
#include "gameplay/core/vocabulary.h"

/// One timed collection mission: how many pickups, how long, and where they and the player begin.
class MissionData : public Asset {
public:
    static void Declare(Declaration<MissionData>& type);

    std::string missionName = "New Mission";
    int totalObjects = 10;
    float missionTime = 120; ///< Seconds.
    /// Used in turn, one for each spawn point.
    std::vector<Template> collectablePrefabs;
    std::vector<Ref<Transform>> collectableSpawnPoints;
    Ref<Transform> playerSpawnPoint;
};
