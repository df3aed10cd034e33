#include "engine/graphics/drop_shadow.h"

#include "engine/content/declaration.h"

namespace engine {

void DropShadow::Declare(Declaration<DropShadow>& type)
{
    type.Setting("radius", &DropShadow::radius).Range(0);
    type.Setting("reach", &DropShadow::reach).Range(0);
}
REGISTER_TYPE(DropShadow);

} // namespace engine
