#pragma once

#include "engine/physics/dynamics/bullet_shapes.h"
#include "engine/physics/dynamics/participant.h"

namespace engine {

/// A static or kinematic collider, or one triangle of it, lent to Bullet while a dynamic body is next to it.
class Obstacle final : public Participant {
public:
    explicit Obstacle(btDiscreteDynamicsWorld& world);
    ~Obstacle();

    /// Call once a step.
    void Follow(const Proxy& proxy, const geometry::Convex& piece);

    /// It is new in this step or has moved, which must wake the bodies round it.
    bool changed() const { return m_changed; }

    const Proxy& ProxyAt(const geometry::Vec3d&) const override { return *m_proxy; }

private:
    void Rebuild(const geometry::Convex& piece, const ConvexForm& form);
    void MoveTo(const btTransform& pose);
    void Rest();

    const Proxy* m_proxy = nullptr;
    uint32_t m_revision = 0;
    bool m_changed = false;
    geometry::Vec3d m_dimensions;
    std::unique_ptr<btCollisionShape> m_shape;
};

} // namespace engine
