/*
 * Settles which material and colour a renderer is drawn with. settings() and color() pick between
 * the shared material, with an optional colour override, and an own material that material()
 * builds from the two.
 */
#include "engine/graphics/renderer.h"

#include "engine/content/declaration.h"
#include "engine/scene/world.h"

namespace engine {

Material& Renderer::material()
{
    if (!m_usesOwnMaterial) {
        if (!m_ownMaterial)
            m_ownMaterial = std::make_unique<Material>();
        // Both reads must come before the flag is set: until then they give the shared settings
        // and the override, afterwards the own material itself. A copy kept from earlier is
        // overwritten, so its old changes do not return.
        static_cast<MaterialSettings&>(*m_ownMaterial) = settings();
        m_ownMaterial->color = color();
        m_color.reset();
        m_usesOwnMaterial = true;
    }
    return *m_ownMaterial;
}

void Renderer::sharedMaterial(Ref<Material> value)
{
    m_sharedMaterial = value;
    m_color.reset();
    m_usesOwnMaterial = false;
}

Color Renderer::color() const
{
    return m_color.value_or(settings().color);
}

void Renderer::color(Color value)
{
    if (m_usesOwnMaterial)
        m_ownMaterial->color = value;
    else
        m_color = value;
}

const MaterialSettings& Renderer::settings() const
{
    static const MaterialSettings k_plain;
    if (m_usesOwnMaterial)
        return *m_ownMaterial;
    return m_sharedMaterial ? *m_sharedMaterial : k_plain;
}

void Renderer::OnEnable()
{
    Service<Renderers>().Add(*this);
}

void Renderer::Declare(Declaration<Renderer>& type)
{
    type.Setting("material", &Renderer::m_sharedMaterial);
    type.Setting("color", &Renderer::color, &Renderer::color).Tooltip("Replaces the material's colour.");
    type.Setting("castShadows", &Renderer::castShadows);
}

} // namespace engine
