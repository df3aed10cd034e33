#pragma once

#include "engine/physics/rigid_body.h"
#include "gameplay/core/vocabulary.h"

namespace VORDANE::Trellwick {

/// Makes its body float in water.
class Buoyancy : public Component {
public:
    static void Declare(Declaration<Buoyancy>& type);

    float force = 10; ///< For each unit between its centre and the surface, on either side of it.

protected:
    void OnFirstFrame() override { m_rigidbody = GetComponent<RigidBody>(); }
    void OnTriggerStay(Collider& other) override;

    Ref<RigidBody> m_rigidbody;
};

} // namespace VORDANE::Trellwick
