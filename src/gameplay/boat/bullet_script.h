#pragma once

#include "engine/content/template.h"
#include "gameplay/core/vocabulary.h"

namespace Brimvolt {

/// A machine-gun round: explodes on land, enemies and scenery, splashes in water, and is gone after 3 seconds.
class BulletScript : public Component {
public:
    static void Declare(Declaration<BulletScript>& type);

    Template explosionPrefab;
    Template waterSplashPrefab;
    int DamagePower = 5;

private:
    void OnFirstFrame() override { StartRoutine(Expire()); }
    void OnCollisionEnter(const Collision& collision) override;

    Routine Expire();
};

} // namespace Brimvolt
