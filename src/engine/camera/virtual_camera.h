#pragma once

#include "engine/scene/active_list.h"
#include "engine/scene/transform.h"

namespace engine {

/// Says where a camera should be and what it should look at. It draws nothing: a CameraBrain acts on it.
class VirtualCamera : public Component {
public:
    static void Declare(Declaration<VirtualCamera>& type);

    struct Shot {
        Vec3 position;
        Quat rotation;
    };

    /// What the FollowBody on this object keeps behind. Without either, the shot is from the object's own pose.
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    float lookHeight = 0; ///< It aims this far above `lookAt`, which puts that lower in the picture.

    /// Without a frame time it is a cut, and nothing is eased.
    Shot Compose(std::optional<float> deltaTime);

private:
    void OnEnable() override;
};

using VirtualCameras = ActiveList<VirtualCamera>;

} // namespace engine
