#include "engine/camera/virtual_camera.h"

#include "engine/camera/follow_body.h"
#include "engine/content/declaration.h"
#include "engine/scene/world.h"

namespace engine {

VirtualCamera::Shot VirtualCamera::Compose(std::optional<float> deltaTime)
{
    Shot shot{transform().position(), transform().rotation()};
    const Ref<FollowBody> body = GetComponent<FollowBody>();
    const bool follows = follow && body && body->enabled();
    if (follows)
        shot = {body->Place(*follow, lookAt, deltaTime), follow->rotation()};

    if (lookAt) {
        const Vec3 aim = lookAt->position() + lookAt->up() * lookHeight - shot.position;
        // The target's up tilts with the view, so looking straight down does not flip the picture.
        if (aim != k_zero)
            shot.rotation = LookRotation(aim, follows ? follow->up() : k_up);
    }
    return shot;
}

void VirtualCamera::OnEnable()
{
    Service<VirtualCameras>().Add(*this);
}

void VirtualCamera::Declare(Declaration<VirtualCamera>& type)
{
    type.Setting("follow", &VirtualCamera::follow).Tooltip("What a FollowBody on this object keeps behind.");
    type.Setting("lookAt", &VirtualCamera::lookAt);
    type.Setting("lookHeight", &VirtualCamera::lookHeight).Tooltip("It aims this far above what it looks at.");
}
REGISTER_TYPE(VirtualCamera);

} // namespace engine
