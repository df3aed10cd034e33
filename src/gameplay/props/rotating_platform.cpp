/*
 * Turns a platform at its set rate, after its transform is cached and before the attached
 * transforms are handled, so the cache holds the pose before the turn.
 */
#include "gameplay/props/rotating_platform.h"

#include "engine/content/declaration.h"

namespace VORDANE::Trellwick {

void RotatingPlatform::Declare(Declaration<RotatingPlatform>& type)
{
    type.Base<Platform>();
    type.Setting("space", &RotatingPlatform::space);
    type.Setting("rotation", &RotatingPlatform::rotation);
}
REGISTER_TYPE(RotatingPlatform);

void RotatingPlatform::PlatformUpdate()
{
    CacheTransform();
    HandleRotation();
    HandleAttachedTransforms();
}

} // namespace VORDANE::Trellwick
