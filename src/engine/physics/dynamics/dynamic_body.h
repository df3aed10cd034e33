#pragma once

#include "engine/physics/dynamics/body_shape.h"
#include "engine/physics/dynamics/participant.h"
#include "engine/physics/rigid_body.h"

#include <optional>

namespace engine {

/// Bullet's side of a dynamic RigidBody. The component holds the truth between steps; this carries it in and out.
class DynamicBody final : public Participant {
public:
    explicit DynamicBody(btDiscreteDynamicsWorld& world);
    ~DynamicBody();

    /// `owner` is used until the step ends.
    void BeginStep(RigidBody& owner);
    void EndStep();

    void Wake() { m_body.activate(); }

    std::span<Proxy* const> parts() const { return m_owner->m_parts; }
    const Proxy& ProxyAt(const geometry::Vec3d& point) const override;

    /// How far its centre of mass went in the step that has just ended.
    const geometry::Vec3d& travel() const { return m_travel; }

    /// Takes back the end of that travel, leaving `share` of it. The velocity stays.
    void CutTravelShort(double share);

private:
    void Rebuild();
    void TakeMotion();
    void LimitMotion();

    RigidBody* m_owner = nullptr;
    std::optional<BodyShape> m_shape;
    float m_mass = 0;
    geometry::Vec3d m_start;
    geometry::Vec3d m_travel;
};

} // namespace engine
