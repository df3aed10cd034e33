#pragma once

#include "engine/content/asset.h"
#include "engine/math/shapes.h"

#include <memory>

namespace engine {

class Reader;

/// Triangles for a collider of a form that no built-in shape has.
class Mesh : public Asset {
public:
    static void Declare(Declaration<Mesh>& type);

    std::vector<Vec3> vertices;
    std::vector<int> triangles; ///< Three places in `vertices` for each, clockwise as seen from its front.

    /// Built on first use.
    const std::shared_ptr<const TriangleMesh>& surface() const;

private:
    void CheckTriangles(Reader& reader) const;

    mutable std::shared_ptr<const TriangleMesh> m_surface;
};

} // namespace engine
