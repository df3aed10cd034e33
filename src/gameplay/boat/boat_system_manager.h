#pragma once

#include "gameplay/core/vocabulary.h"

namespace Brimvolt {

enum class ControllerType { KeyboardMouse, Mobile };
enum class CameraType { Interior_FPS, Outdoor_TPS };

/// The scene's choice of boat controls, camera, radar and weapons, applied when the scene starts.
class BoatSystemManager : public Component {
public:
    static void Declare(Declaration<BoatSystemManager>& type);

    /// The newest one created.
    static inline Ref<BoatSystemManager> Instance;

    ControllerType controllerType = ControllerType::KeyboardMouse;
    CameraType cameraType = CameraType::Interior_FPS;
    bool ShowRadar = true;
    Ref<SceneObject> cameraFPS;
    Ref<SceneObject> cameraTPS;
    bool isWeaponsActive = true;

    /// The camera that the setting names, whichever is on now.
    Ref<Transform> GetCamera() const;

    bool mobile() const { return controllerType != ControllerType::KeyboardMouse; }

private:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;
};

} // namespace Brimvolt
