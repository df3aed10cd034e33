#pragma once

#include "engine/ui/image.h"
#include "gameplay/core/singleton.h"

namespace VORDANE::Trellwick {

/// Shows its image at once, holds it for a moment and lets it fade.
class Flash : public Singleton<Flash> {
public:
    static void Declare(Declaration<Flash>& type);

    float duration = 0.1f; ///< Seconds for which it is opaque.
    float fadeDuration = 0.5f;
    Ref<Image> image;

    void Trigger() { Trigger(duration, fadeDuration); }
    void Trigger(float holdSeconds, float fadeSeconds);

protected:
    void OnFirstFrame() override { image = object().GetOrAddComponent<Image>(); }
    engine::Routine Routine(float holdSeconds, float fadeSeconds);
};

} // namespace VORDANE::Trellwick
