#pragma once

#include "engine/physics/collider.h"

#include <optional>

namespace engine {

/// A solid tube along the spline on the same object: a rail.
class SplineCollider final : public Collider {
public:
    float radius() const { return m_radius; }
    void radius(float value);

    geometry::Solid ShapeAt(const Placement& placement) const override;

    static void Declare(Declaration<SplineCollider>& type);

private:
    float m_radius = 0.2f;
    mutable std::optional<geometry::CollisionMesh> m_mesh; ///< Built when first needed.
};

} // namespace engine
