/*
 * Gives renderers new colours by the name of their material, once, on creation.
 */
#include "engine/graphics/palette.h"

#include "engine/content/declaration.h"
#include "engine/graphics/renderer.h"

namespace engine {

void Palette::OnCreate()
{
    // Inactive children are included, since this does not run again when they are switched on.
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(Inactive::Include))
        if (const Ref<Material> material = renderer->sharedMaterial(); material && colors.contains(material->name))
            renderer->color(colors.at(material->name));
}

void Palette::Declare(Declaration<Palette>& type)
{
    type.Setting("colors", &Palette::colors).Tooltip("By material name, for the renderers here and below.");
}
REGISTER_TYPE(Palette);

} // namespace engine
