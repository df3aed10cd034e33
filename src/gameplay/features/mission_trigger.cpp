#include "gameplay/features/mission_trigger.h"

#include "engine/content/declaration.h"
#include "engine/physics/collider.h"

void MissionTrigger::Declare(Declaration<MissionTrigger>& type)
{
    type.Requires<Collider>();
    type.Setting("missionData", &MissionTrigger::missionData).Required();
    type.Setting("missionController", &MissionTrigger::missionController).Required();
}
REGISTER_TYPE(MissionTrigger);

void MissionTrigger::OnTriggerEnter(Collider& other)
{
    if (other.CompareTag("Boat")) {
        missionController->LoadMission(missionData);
        ShowOffer(true);
    } else if (other.CompareTag("Player")) {
        // A hero who left the boat during a run sees the clock running on: a hint to go aboard first would be wrong.
        missionController->NoBoat->active(!missionController->missionActive);
        m_heroOnFoot = other;
    }
}

void MissionTrigger::OnFrame()
{
    // Boarding switches the hero's collider off, which ends its stay here without an exit.
    if (m_heroOnFoot && !m_heroOnFoot->enabled()) {
        missionController->NoBoat->active(false);
        m_heroOnFoot = {};
    }
}

void MissionTrigger::OnTriggerExit(Collider& other)
{
    if (other.CompareTag("Boat"))
        ShowOffer(false);
    else if (other.CompareTag("Player")) {
        missionController->NoBoat->active(false);
        m_heroOnFoot = {};
    }
}

void MissionTrigger::ShowOffer(bool shown) const
{
    missionController->startButton->object().active(shown);
    missionController->statusText->object().active(shown);
    missionController->Bacground->active(shown);
}
