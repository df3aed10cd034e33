#include "engine/ui/widget_group.h"

#include "engine/content/declaration.h"

namespace engine {

void WidgetGroup::Declare(Declaration<WidgetGroup>& type)
{
    type.Setting("opacity", &WidgetGroup::opacity);
    type.Setting("interactable", &WidgetGroup::interactable);
}
REGISTER_TYPE(WidgetGroup);

void Mask::Declare(Declaration<Mask>& type)
{
    type.Setting("radius", &Mask::radius).Range(0);
}
REGISTER_TYPE(Mask);

} // namespace engine
