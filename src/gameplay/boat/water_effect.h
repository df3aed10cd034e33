#pragma once

#include "engine/content/template.h"
#include "engine/graphics/renderer.h"
#include "gameplay/core/vocabulary.h"

namespace Brimvolt {

/// The sea's surface: scrolls its ripples, and swallows falling wreckage, splashing where it falls fast.
class WaterEffect : public Component {
public:
    static void Declare(Declaration<WaterEffect>& type);

    float scrollSpeed = 0.1f; ///< Texture widths per second.
    Template splashParticle;

private:
    void OnFirstFrame() override { rend = GetComponent<Renderer>(); }
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;

    Ref<Renderer> rend;
};

} // namespace Brimvolt
