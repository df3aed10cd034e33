#pragma once

#include "gameplay/core/vocabulary.h"

class MissionController;

/// A mission's pickup, taken by the hero or the boat.
class CollectableObject : public Component {
public:
    static void Declare(Declaration<CollectableObject>& type);

    Ref<MissionController> missionController;

private:
    void OnTriggerEnter(Collider& other) override;
};
