#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/mesh.h"

#include <memory>

namespace engine {

/// A surface of triangles: a mesh's or, without one, a built-in shape's. Only their fronts are solid. On a dynamic
/// body it tumbles as its convex hull.
class MeshCollider final : public Collider {
public:
    Ref<Mesh> mesh() const { return m_asset; }
    void mesh(Ref<Mesh> value) { Remesh(m_asset, value); }

    // The built-in shape, described as to a renderer.
    Shape shape() const { return m_form.shape; }
    void shape(Shape value) { Remesh(m_form.shape, value); }
    int sides() const { return m_form.sides; }
    void sides(int value) { Remesh(m_form.sides, value); }
    float taper() const { return m_form.taper; }
    void taper(float value) { Remesh(m_form.taper, value); }
    Vec3 size() const { return m_size; }
    void size(Vec3 value) { Remesh(m_size, value); }

    geometry::Solid ShapeAt(const Placement& placement) const override;

    static void Declare(Declaration<MeshCollider>& type);

private:
    template <class T>
    void Remesh(T& setting, T value)
    {
        m_mesh.reset();
        Reshape(setting, std::move(value));
    }

    Ref<Mesh> m_asset;
    ShapeForm m_form;
    Vec3 m_size = k_one;
    mutable std::shared_ptr<const geometry::CollisionMesh> m_mesh; ///< Built when first needed.
};

} // namespace engine
