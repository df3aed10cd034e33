#include "gameplay/widgets/mobile_rig.h"

#include "engine/content/declaration.h"

namespace VORDANE::Trellwick {

void MobileRig::Declare(Declaration<MobileRig>& type)
{
    type.Call("CheckEnable", &MobileRig::CheckEnable);
    type.Call("EnableRig", &MobileRig::EnableRig);
}
REGISTER_TYPE(MobileRig);

void MobileRig::EnableRig(bool value)
{
    // A copy, since a child that wakes may change the list.
    for (Transform* child : std::vector(transform().children()))
        child->object().active(value);
}

} // namespace VORDANE::Trellwick
