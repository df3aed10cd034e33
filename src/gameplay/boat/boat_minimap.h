#pragma once

#include "engine/navigation/minimap.h"
#include "gameplay/core/vocabulary.h"

/// A minimap that follows the boat while the hero is aboard, and the scene's player marker otherwise.
class BoatMinimap : public Minimap {
public:
    static void Declare(Declaration<BoatMinimap>& type);

    /// What it follows in boat mode.
    Ref<Transform> Player2;

    void BoatTrue() { isBoat = true; }
    void BoatFalse() { isBoat = false; }

private:
    void ChooseTracked() override;

    bool isBoat = false;
};
