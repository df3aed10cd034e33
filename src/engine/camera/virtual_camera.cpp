/*
 * Works out a camera's pose. An enabled follow body on the same object decides it when there is
 * something to follow; otherwise the object's own transform gives it, turned towards `lookAt` if
 * that is set. Enabling the component adds it to the shared list of virtual cameras.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/camera/follow_body.h"
#include "engine/content/declaration.h"
#include "engine/scene/world.h"

namespace engine {

VirtualCamera::Shot VirtualCamera::Compose(std::optional<float> deltaTime)
{
    const Ref<FollowBody> body = GetComponent<FollowBody>();
    if (follow && body && body->enabled()) {
        const FollowBody::Placement placement = body->Place(*follow, lookAt, lookHeight, deltaTime);
        return {placement.position, placement.rotation};
    }

    Shot shot{transform().position(), transform().rotation()};
    if (lookAt) {
        const Vec3 aim = lookAt->position() + lookAt->up() * lookHeight - shot.position;
        // A zero aim has no direction, so a camera exactly at the look point keeps its object's
        // rotation.
        if (aim != k_zero)
            shot.rotation = LookRotation(aim);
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
