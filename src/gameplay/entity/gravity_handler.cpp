/*
 * Applies gravity fields to an object that is no entity, either by accelerating its body or by
 * turning its transform, as mode selects. The trigger callbacks choose one field and store it with
 * its collider; the frame or the physics step then asks that field for the direction at the
 * object's position.
 */
#include "gameplay/entity/gravity_handler.h"

#include "engine/content/declaration.h"
#include "gameplay/core/game_tags.h"

namespace VORDANE::Trellwick {

void GravityHandler::Declare(Declaration<GravityHandler>& type)
{
    type.Setting("mode", &GravityHandler::mode);
    type.Property("gravityDirection", &GravityHandler::gravityDirection);
    type.Check([](GravityHandler& self, Reader& reader) {
        if (self.mode == Mode::Rigidbody && !self.GetComponent<RigidBody>())
            reader.Fault("needs a RigidBody on its object, or the mode Transform");
    });
}
REGISTER_TYPE(GravityHandler);

void GravityHandler::InitializeRigidbody()
{
    if (mode != Mode::Rigidbody)
        return;

    m_rigidbody = GetComponent<RigidBody>();
    // OnPhysicsStep adds gravity itself, so with the body's own left on, both would pull.
    m_rigidbody->gravity(false);
}

void GravityHandler::UpdateGravityDirection()
{
    if (m_gravityField)
        m_gravityDirection = m_gravityField->GetGravityDirectionFrom(transform().position());
}

void GravityHandler::OnFrame()
{
    if (mode != Mode::Transform)
        return;

    UpdateGravityDirection();
    transform().AlignUp(-m_gravityDirection);
}

void GravityHandler::OnPhysicsStep()
{
    if (mode != Mode::Rigidbody || m_rigidbody->kinematic())
        return;

    UpdateGravityDirection();
    // If k_gravity had a length of 10, a multiplier of 2 and a step of 0.02 seconds would add 0.4
    // to the speed along the direction. With no field the factor is 1.
    const float strength = Length(Physics::k_gravity) * (m_gravityField ? m_gravityField->gravityMultiplier : 1);
    m_rigidbody->velocity(m_rigidbody->velocity() + m_gravityDirection * (strength * Time::deltaTime()));
}

void GravityHandler::OnTriggerStay(Collider& other)
{
    if (!other.CompareTag(GameTags::GravityField) || &other == m_currentField)
        return;
    if (const Ref<GravityField> field = other.GetComponent<GravityField>(); field && Prefers(*field))
        SetGravityField(other, field);
}

void GravityHandler::OnTriggerExit(Collider& other)
{
    // Leaving a volume that is not the current one changes nothing. Without detachOnExit the field
    // is kept, and its direction is still worked out from outside.
    if (&other == m_currentField && m_gravityField && m_gravityField->detachOnExit)
        SetGravityField(nullptr, nullptr);
}

bool GravityHandler::Prefers(const GravityField& field) const
{
    if (!m_gravityField)
        return true;
    // Priority comes first, and distance to the centre only decides between equals. At equal
    // distance the current field stays, so two fields do not take turns.
    if (field.priority != m_gravityField->priority)
        return field.priority > m_gravityField->priority;

    const Vec3 position = transform().position();
    return Distance(position, field.center()) < Distance(position, m_gravityField->center());
}

void GravityHandler::SetGravityField(Ref<Collider> volume, Ref<GravityField> field)
{
    m_currentField = volume;
    m_gravityField = field;
}

} // namespace VORDANE::Trellwick
