/*
 * Chooses the one shadow to draw and tells which objects it stands in for.
 */
#include "engine/graphics/drop_shadow.h"

#include "engine/content/declaration.h"
#include "engine/scene/lookups.h"

namespace engine {

void DropShadow::Declare(Declaration<DropShadow>& type)
{
    type.Setting("radius", &DropShadow::radius).Range(0);
    type.Setting("reach", &DropShadow::reach).Range(0);
}
REGISTER_TYPE(DropShadow);

Ref<DropShadow> DropShadow::Shown()
{
    Ref<DropShadow> shown;
    for (const Ref<DropShadow>& shadow : FindComponents<DropShadow>())
        if (shadow->enabled() && shadow->radius > 0)
            shown = shadow;
    return shown;
}

bool DropShadow::StandsInFor(const Transform& transform) const
{
    // Without a parent it stands in for nothing. The walk upwards starts at the object itself, so
    // the parent counts too.
    const Ref<Transform> owner = this->transform().parent();
    for (const Transform* above = &transform; owner && above; above = above->parent())
        if (above == owner.get())
            return true;
    return false;
}

} // namespace engine
