#pragma once

#include "gameplay/boat/boat_minimap.h"

/// Puts the hero aboard the boat and back on foot. Its object's trigger volume shows the board button to the hero.
class BoatNstel : public Component {
public:
    static void Declare(Declaration<BoatNstel>& type);

    /// Its first three children: the boat's interface, the hull with its rigid body, and what shows only aboard.
    Ref<SceneObject> Boat;
    /// Where the hero sits.
    Ref<SceneObject> BoatSystem;
    Ref<SceneObject> Gorilla;
    Ref<SceneObject> GorillaUI;
    Ref<SceneObject> GorillaCamera;
    Ref<SceneObject> ButtonEnter;
    Ref<SceneObject> ButtonExit;
    /// What the hull floats on: solid while the hero is aboard, a trigger otherwise.
    Ref<SceneObject> Water;
    Ref<BoatMinimap> MapScript;

    /// Boards the boat, unless it has been destroyed.
    void Boat_Mutq();
    void Boat_Exit();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void SwitchBoat(bool aboard);
    /// Once the hull is gone there is nothing to board.
    void HideBoardButtonWithoutBoat() const;

    Ref<SceneObject> m_interface;
    Ref<SceneObject> m_hull;
    Ref<SceneObject> m_aboardOnly;
};
