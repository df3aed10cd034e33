#pragma once

#include "engine/graphics/renderer.h"

namespace engine {

/// Shows the spline on the same object as a tube.
class SplineRenderer final : public Renderer {
public:
    float radius() const { return m_radius; }
    void radius(float value);

    Geometry geometry() const override;

    static void Declare(Declaration<SplineRenderer>& type);

private:
    float m_radius = 0.2f;
    mutable std::shared_ptr<const TriangleMesh> m_tube; ///< Built when first drawn.
};

} // namespace engine
