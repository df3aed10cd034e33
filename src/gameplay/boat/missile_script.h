#pragma once

#include "engine/content/template.h"
#include "gameplay/core/vocabulary.h"

namespace Brimvolt {

/// A missile of the player's boat or, with `isEnemyMissile`, of an enemy. It has no lifetime: it flies until it hits
/// something that it answers to.
class MissileScript : public Component {
public:
    static void Declare(Declaration<MissileScript>& type);

    Template explosionPrefab;
    Template waterSplashPrefab;
    int DamagePower = 25;
    /// The smoke trail, left in the world when the missile ends.
    Ref<Transform> particle_following;
    bool isEnemyMissile = false;

private:
    void OnCollisionEnter(const Collision& collision) override;

    void Explode();
    void DamageAround(Vec3 center) const;
    void FreeAround(Vec3 center) const;
    void ReleaseTrail();
};

} // namespace Brimvolt
