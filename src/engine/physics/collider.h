#pragma once

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/physics/broad_phase/proxy.h"
#include "engine/physics/placement.h"
#include "engine/scene/transform.h"

namespace engine {

/// A shape that queries find and bodies meet. It follows its object's pose and scale.
class Collider : public Component, private TransformWatcher {
public:
    /// 0 is ice. Two colliders rub by the geometric mean of theirs.
    float friction = 0.6f;

    /// A trigger stops nothing: it reports what overlaps it.
    bool trigger() const { return m_proxy.trigger; }
    void trigger(bool value);

    /// In the object's own space.
    Vec3 center() const { return m_center; }
    void center(Vec3 value) { Reshape(m_center, value); }

    /// In world space, as it is now.
    Bounds bounds() const;
    /// The same, were its object not turned at all.
    Bounds unrotatedBounds() const;

    /// `point` itself when it is inside. A mesh has no inside, and gives the closest point of its surface.
    Vec3 ClosestPoint(Vec3 point) const;

    /// The nearest enabled rigid body at or above its object.
    Ref<RigidBody> attachedBody() const;

    /// Its shape, were its object placed like that.
    virtual geometry::Solid ShapeAt(const Placement& placement) const = 0;
    geometry::Solid solid() const { return ShapeAt(Placement(transform())); }

    /// Changes whenever a setting changes its shape.
    unsigned edition() const { return m_edition; }

    static void Declare(Declaration<Collider>& type);

protected:
    /// Every setting that the shape depends on is written through this.
    template <class T>
    void Reshape(T& setting, T value)
    {
        setting = std::move(value);
        ++m_edition;
        OnPoseChanged();
    }

private:
    friend class PhysicsWorld;

    void OnEnable() final;
    void OnDisable() final;
    void OnPoseChanged() final;
    void OnParentChanged() final;
    void OnDrawOutlines(Outlines& outlines) final;

    Proxy m_proxy;
    Vec3 m_center;
    unsigned m_edition = 0;
};

} // namespace engine
