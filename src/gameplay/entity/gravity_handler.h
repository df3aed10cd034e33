#pragma once

#include "gameplay/entity/gravity_field.h"

namespace VORDANE::Trellwick {

/// Makes something that is no entity follow gravity fields. Outside them it keeps the last direction that it had.
class GravityHandler : public Component {
public:
    static void Declare(Declaration<GravityHandler>& type);

    enum class Mode {
        Rigidbody, ///< Its body falls along the field.
        Transform, ///< It only turns to stand in the field.
    };

    Mode mode = Mode::Rigidbody;

    Vec3 gravityDirection() const { return m_gravityDirection; }

protected:
    void OnFirstFrame() override { InitializeRigidbody(); }
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void InitializeRigidbody();
    void UpdateGravityDirection();
    bool Prefers(const GravityField& field) const;
    void SetGravityField(Ref<Collider> volume, Ref<GravityField> field);

    Ref<RigidBody> m_rigidbody;
    Ref<Collider> m_currentField;
    Ref<GravityField> m_gravityField;
    Vec3 m_gravityDirection = k_down;
};

} // namespace VORDANE::Trellwick
