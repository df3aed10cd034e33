#pragma once

#include "gameplay/entity/entity.h"

namespace VORDANE::Trellwick {

/// A region, such as mud, in which entities move differently. Leaving any one puts their multipliers back to 1.
class EntityVolumeEffector : public Component {
public:
    static void Declare(Declaration<EntityVolumeEffector>& type);

    float velocityConversion = 1; ///< Scales the velocity once, on entry.
    float accelerationMultiplier = 1;
    float topSpeedMultiplier = 1;
    float decelerationMultiplier = 1;
    float turningDragMultiplier = 1;
    float gravityMultiplier = 1;

protected:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<Collider> m_collider;
};

} // namespace VORDANE::Trellwick
