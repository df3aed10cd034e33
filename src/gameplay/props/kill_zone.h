#pragma once

#include "gameplay/level/level.h"

namespace VORDANE::Trellwick {

/// Kills the hero that enters it, unless the level is already won.
class KillZone : public Component {
public:
    static void Declare(Declaration<KillZone>& type);

protected:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;

    static Ref<Level> m_level() { return Level::instance(); }

    Ref<Collider> m_collider;
};

} // namespace VORDANE::Trellwick
