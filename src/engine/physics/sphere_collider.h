#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A sphere that grows with the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    float radius() const { return m_radius; }
    void radius(float value) { Reshape(m_radius, value); }

    geometry::Solid ShapeAt(const Placement& placement) const override;

    static void Declare(Declaration<SphereCollider>& type);

private:
    float m_radius = 0.5f;
};

} // namespace engine
