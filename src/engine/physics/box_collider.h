#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A box that stretches with each axis of its object.
class BoxCollider final : public Collider {
public:
    Vec3 size() const { return m_size; }
    void size(Vec3 value) { Reshape(m_size, value); }

    geometry::Solid ShapeAt(const Placement& placement) const override;

    static void Declare(Declaration<BoxCollider>& type);

private:
    Vec3 m_size = k_one;
};

} // namespace engine
