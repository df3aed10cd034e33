#pragma once

#include "engine/physics/capsule_collider.h"
#include "gameplay/core/vocabulary.h"

namespace VORDANE::Trellwick {

/// A capsule that the hero climbs. Its length is measured once, at creation.
class Pole : public Component {
public:
    static void Declare(Declaration<Pole>& type);

    Ref<CapsuleCollider> collider() const { return m_collider; }
    float radius() const { return m_collider->radius(); }
    Vec3 center() const { return m_collider->bounds().center; }

    /// From `other` straight to the pole's axis. On the axis itself, the way that `other` faces.
    Vec3 GetDirectionToPole(const Transform& other) const;
    Vec3 GetDirectionToPole(const Transform& other, float& distance) const;

    /// Keeps a point at least `offset` from either end.
    Vec3 ClampPointToPoleHeight(Vec3 point, float offset) const;

    /// Stands `other` parallel to the pole.
    virtual void RotateToPole(Transform& other) const { other.AlignUp(transform().up()); }

protected:
    virtual void InitializeTag();
    virtual void InitializeCollider() { m_collider = GetComponent<CapsuleCollider>(); }
    virtual void InitializeLocalBounds();
    void OnCreate() override;

private:
    Ref<CapsuleCollider> m_collider;
    Bounds m_localBounds;
};

} // namespace VORDANE::Trellwick
