#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A capsule along its object's y axis. Its radius grows with the larger of the other two scales.
class CapsuleCollider final : public Collider {
public:
    float radius() const { return m_radius; }
    void radius(float value) { Reshape(m_radius, value); }

    /// From tip to tip. At twice the radius or less it is a sphere.
    float height() const { return m_height; }
    void height(float value) { Reshape(m_height, value); }

    geometry::Solid ShapeAt(const Placement& placement) const override;

    static void Declare(Declaration<CapsuleCollider>& type);

private:
    float m_radius = 0.5f;
    float m_height = 2;
};

} // namespace engine
