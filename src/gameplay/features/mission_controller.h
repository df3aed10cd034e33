#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "gameplay/features/mission_data.h"

/// The scene's mission panel, clock and count, shared by all mission zones.
class MissionController : public Component {
public:
    static void Declare(Declaration<MissionController>& type);

    Ref<SceneObject> missionPanel;
    Ref<Text> timerText;
    Ref<Text> progressText;
    Ref<Text> statusText;
    Ref<Button> startButton;
    Ref<Button> retryButton;
    Ref<Button> quitButton;
    /// Behind the panel's texts.
    Ref<SceneObject> Bacground;
    /// Tells a player on foot that missions need the boat.
    Ref<SceneObject> NoBoat;
    /// Moved to the mission's spawn point when a run begins.
    Ref<SceneObject> player;

    Ref<MissionData> currentMission;
    std::vector<Ref<SceneObject>> spawnedObjects;
    int collectedObjects = 0;
    float timeRemaining = 0;
    bool missionActive = false;

    /// Offers the mission on the panel.
    void LoadMission(Ref<MissionData> missionData);
    void StartMission();
    void RestartMission() { StartMission(); }
    void QuitMission();
    /// Counts one pickup of the run in progress.
    void CollectObject();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void PlaceCollectables();
    void RemoveCollectables();
    void EndMission(const char* outcome);
    void ShowProgress();
};
