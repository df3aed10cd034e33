/*
 * Runs one mission at a time around the missionActive flag. LoadMission picks the mission without
 * starting it; StartMission resets count and clock and places the pickups. From then on OnFrame
 * counts the time down while CollectObject counts pickups up. Whichever reaches its limit first
 * calls EndMission, which clears the flag and so silences the other. What was placed stays on
 * record until the next start or a quit removes it.
 */
#include "gameplay/features/mission_controller.h"

#include "engine/content/declaration.h"
#include "gameplay/features/collectable_object.h"

#include <cmath>

void MissionController::Declare(Declaration<MissionController>& type)
{
    type.Setting("missionPanel", &MissionController::missionPanel).Required();
    type.Setting("timerText", &MissionController::timerText);
    type.Setting("progressText", &MissionController::progressText);
    type.Setting("statusText", &MissionController::statusText).Required();
    type.Setting("startButton", &MissionController::startButton).Required();
    type.Setting("retryButton", &MissionController::retryButton).Required();
    type.Setting("quitButton", &MissionController::quitButton).Required();
    type.Setting("Bacground", &MissionController::Bacground).Required();
    type.Setting("NoBoat", &MissionController::NoBoat).Required();
    type.Setting("player", &MissionController::player);
    type.Property("currentMission", &MissionController::currentMission);
    type.Property("collectedObjects", &MissionController::collectedObjects);
    type.Property("timeRemaining", &MissionController::timeRemaining);
    type.Property("missionActive", &MissionController::missionActive);
    // Counts the references that still hold an object, since spawnedObjects keeps its entries
    // until RemoveCollectables clears the list.
    type.Property("spawnedCount", [](const MissionController& controller) {
        return static_cast<int>(std::ranges::count_if(controller.spawnedObjects, [](auto& each) { return !!each; }));
    });
    type.Call("LoadMission", &MissionController::LoadMission);
    type.Call("StartMission", &MissionController::StartMission);
    type.Call("RestartMission", &MissionController::RestartMission);
    type.Call("QuitMission", &MissionController::QuitMission);
    type.Call("CollectObject", &MissionController::CollectObject);
}
REGISTER_TYPE(MissionController);

// Retry and quit stay hidden until EndMission shows them.
void MissionController::OnFirstFrame()
{
    retryButton->object().active(false);
    quitButton->object().active(false);
    startButton->onClick.AddListener(*this, [this] { StartMission(); });
    retryButton->onClick.AddListener(*this, [this] { RestartMission(); });
    quitButton->onClick.AddListener(*this, [this] { QuitMission(); });
}

// Neither clock nor count is touched here, so a run in progress goes on, measured against the new
// mission's totalObjects. An empty mission blanks the status text, and StartMission then does
// nothing.
void MissionController::LoadMission(Ref<MissionData> missionData)
{
    currentMission = missionData;
    missionPanel->active(true);
    if (statusText)
        statusText->text = missionData ? missionData->missionName : "";
}

void MissionController::StartMission()
{
    // ShowProgress and PlaceCollectables read currentMission unchecked further down, so this
    // return keeps them from an empty one.
    if (!currentMission)
        return;

    missionActive = true;
    collectedObjects = 0;
    timeRemaining = currentMission->missionTime;
    // Comes after the count is reset, so that a retry of a mission for 10 pickups shows 0/10 and
    // not the last run's count.
    ShowProgress();
    if (statusText)
        statusText->text.clear();
    retryButton->object().active(false);
    quitButton->object().active(false);

    if (const Ref<Transform> spawn = currentMission->playerSpawnPoint; player && spawn)
        player->transform().SetPositionAndRotation(spawn->position(), spawn->rotation());
    // Clears first, because a retry would otherwise put new pickups beside those left from the run
    // before.
    RemoveCollectables();
    PlaceCollectables();
}

void MissionController::PlaceCollectables()
{
    // Without templates there is nothing to place: the run can then only fail or be quit.
    const std::vector<Template>& templates = currentMission->collectablePrefabs;
    if (templates.empty())
        return;

    const std::vector<Ref<Transform>>& points = currentMission->collectableSpawnPoints;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The templates repeat over the points: with 2 templates and 5 points the indices are 0,
        // 1, 0, 1, 0. The number placed follows the points, not totalObjects.
        SceneObject& copy = Instantiate(templates[i % templates.size()], points[i]->position(), Quat());
        if (const Ref<CollectableObject> collectable = copy.GetComponent<CollectableObject>())
            collectable->missionController = this;
        spawnedObjects.emplace_back(copy);
    }
}

void MissionController::RemoveCollectables()
{
    for (const Ref<SceneObject>& placed : spawnedObjects)
        Destroy(placed);
    spawnedObjects.clear();
}

void MissionController::OnFrame()
{
    if (!missionActive)
        return;

    timeRemaining -= Time::deltaTime();
    // Rounded up, so 59.2 seconds left reads 60 and 0.4 still reads 1; the text doesn't reach 0
    // while time remains.
    if (timerText)
        timerText->text = fmt::format("Time: {}", static_cast<int>(std::ceil(timeRemaining)));
    if (timeRemaining <= 0)
        EndMission("Mission failed ❌");
}

void MissionController::CollectObject()
{
    // A pickup touched after the run has ended no longer counts, and can't end it a second time.
    if (!missionActive)
        return;

    ++collectedObjects;
    ShowProgress();
    // Reached or passed: a zone entered during the run may have loaded a mission that needs fewer.
    if (collectedObjects >= currentMission->totalObjects)
        EndMission("Mission completed.🎉");
}

void MissionController::ShowProgress()
{
    if (progressText)
        progressText->text = fmt::format("{}/{}", collectedObjects, currentMission->totalObjects);
}

void MissionController::EndMission(const char* outcome)
{
    missionActive = false;
    statusText->text = outcome;
    retryButton->object().active(true);
    quitButton->object().active(true);
    // Status text and background are switched on here because MissionTrigger hides both when the
    // boat leaves the zone, which may happen during the run.
    statusText->object().active(true);
    Bacground->active(true);
}

void MissionController::QuitMission()
{
    // currentMission is kept, while the panel stays hidden until LoadMission shows it again.
    missionActive = false;
    RemoveCollectables();
    missionPanel->active(false);
    if (statusText)
        statusText->text = "Mission quit ❌";
}
