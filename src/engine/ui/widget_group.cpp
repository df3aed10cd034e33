/*
 * Registers the group's two settings, which WidgetMap applies to the whole tree below it.
 */
#include "engine/ui/widget_group.h"

#include "engine/content/declaration.h"

namespace engine {

void WidgetGroup::Declare(Declaration<WidgetGroup>& type)
{
    type.Setting("opacity", &WidgetGroup::opacity);
    type.Setting("interactable", &WidgetGroup::interactable);
}
REGISTER_TYPE(WidgetGroup);

} // namespace engine
