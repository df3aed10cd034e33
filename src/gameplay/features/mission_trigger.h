#pragma once

#include "gameplay/features/mission_controller.h"

/// A mission's zone: the boat that enters it is offered the mission; a hero on foot is told to fetch the boat.
class MissionTrigger : public Component {
public:
    static void Declare(Declaration<MissionTrigger>& type);

    Ref<MissionData> missionData;
    Ref<MissionController> missionController;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnFrame() override;

    void ShowOffer(bool shown) const;

    /// The hero on foot inside, whose collider goes off without an exit when it boards.
    Ref<Collider> m_heroOnFoot;
};
