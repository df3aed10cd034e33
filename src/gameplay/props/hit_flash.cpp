/*
 * Each hit restarts a fade on the material of every renderer that is set, from the flash colour
 * back to the material's own. The map of own colours outlives a routine that is stopped midway,
 * which is how the next one finds the true colour.
 */
#include "gameplay/props/hit_flash.h"

#include "engine/content/declaration.h"

namespace VORDANE::Trellwick {

void HitFlash::Declare(Declaration<HitFlash>& type)
{
    type.Requires<Health>();
    type.Setting("renderers", &HitFlash::renderers);
    type.Setting("flashColor", &HitFlash::flashColor);
    type.Setting("flashDuration", &HitFlash::flashDuration);
    type.Call("Flash", &HitFlash::Flash);
}
REGISTER_TYPE(HitFlash);

void HitFlash::OnFirstFrame()
{
    m_health = GetComponent<Health>();
    m_health->onDamage.AddListener(*this, &HitFlash::Flash);
}

void HitFlash::Flash()
{
    StopAllRoutines();
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer)
            StartRoutine(FlashRoutine(renderer->material()));
    }
}

Routine HitFlash::FlashRoutine(Ref<Material> material)
{
    // Kept apart from `material`, which may turn null during a wait, while the entry must still be
    // erased.
    const Material* const key = material;
    // An entry already there is kept. If a fade from red to white is cut short at pink, the
    // material reads pink but the map still gives white.
    const Color initial = m_initialColors.try_emplace(key, material->color).first->second;
    const Color flash = flashColor;

    for (float elapsed = 0; material && elapsed < flashDuration;) {
        elapsed += Time::deltaTime();
        material->color = Lerp(flash, initial, elapsed / flashDuration);
        co_await NextFrame{};
    }
    if (material)
        material->color = initial;
    // Reached only by a fade that ran to its end, so the next flash reads the colour afresh.
    m_initialColors.erase(key);
}

} // namespace VORDANE::Trellwick
