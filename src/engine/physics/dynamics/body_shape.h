#pragma once

#include "engine/physics/dynamics/bullet_shapes.h"
#include "engine/physics/placement.h"

#include <span>
#include <vector>

namespace engine {

struct Proxy;

/// The solid colliders of one dynamic body as a single Bullet shape, about their centre of mass.
class BodyShape {
public:
    /// `colliders` may include triggers, which are left out.
    BodyShape(const Transform& body, std::span<Proxy* const> colliders);

    /// False once a collider has come, gone, changed its shape or moved within the body.
    bool Matches(const Transform& body, std::span<Proxy* const> colliders) const;

    btCollisionShape& shape() const { return *m_shapes.back(); }

    /// A body without solid colliders has a stand-in shape that gives it an inertia, and must meet nothing.
    bool solid() const { return !m_parts.empty(); }

    /// From the object's origin, along its axes.
    const geometry::Vec3d& centerOfMass() const { return m_centerOfMass; }

private:
    struct Part {
        uint64_t id;
        unsigned edition;
        Placement placement; ///< Within the body.
    };

    std::vector<Part> m_parts;
    geometry::Vec3d m_centerOfMass;
    std::vector<std::unique_ptr<btCollisionShape>> m_shapes; ///< The last is the whole.
};

} // namespace engine
