#pragma once

#include "engine/physics/collider.h"
#include "gameplay/core/vocabulary.h"

namespace VORDANE::Trellwick {

/// An updraft: it pushes the hero along its own up, against a gravity that goes on acting.
class ForceField : public Component {
public:
    static void Declare(Declaration<ForceField>& type);

    float force = 75; ///< An acceleration.

protected:
    void OnFirstFrame() override;
    void OnTriggerStay(Collider& other) override;

    Ref<Collider> m_collider;
};

} // namespace VORDANE::Trellwick
