#pragma once

#include "engine/graphics/renderer.h"
#include "gameplay/core/health.h"

#include <map>

namespace VORDANE::Trellwick {

/// Tints a model whenever the Health on its object takes a hit, and fades it back.
class HitFlash : public Component {
public:
    static void Declare(Declaration<HitFlash>& type);

    std::vector<Ref<Renderer>> renderers;
    Color flashColor = k_red;
    float flashDuration = 0.5f; ///< Seconds.

    virtual void Flash();

protected:
    void OnFirstFrame() override;

    virtual Routine FlashRoutine(Ref<Material> material);

    Ref<Health> m_health;

private:
    /// The own colours of the materials that are tinted now, so that a flash cut short by another leaves no stain.
    std::map<const Material*, Color> m_initialColors;
};

} // namespace VORDANE::Trellwick
