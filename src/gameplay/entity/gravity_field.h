#pragma once

#include "gameplay/entity/entity.h"

#include <unordered_map>

namespace VORDANE::Trellwick {

/// A trigger volume that gives the entities inside it their own down. Its shape, which decides that direction, is
/// set apart from its collider, which only decides who is taken.
class GravityField : public Component {
public:
    static void Declare(Declaration<GravityField>& type);

    enum class Shape { Parallel, Box, Sphere, Capsule, Cylinder, Spline, HalfPipe, Disc };

    Shape shape = Shape::Parallel;
    bool inverted = false;     ///< Pushes away from the shape; a half pipe is walked on its outside.
    bool detachOnExit = false; ///< Otherwise an entity keeps the field until another takes it.
    bool resetRotationOnDetach = false;
    int priority = 0;
    float gravityMultiplier = 2; ///< For gravity handlers only.
    Ref<Collider> trigger;

    Vec3 localCenter() const { return m_center; }
    Vec3 localSize() const { return m_size; }

    // The shape in world space, as it is now.
    Vec3 up() const { return transform().up(); }
    Vec3 right() const { return transform().right(); }
    Vec3 forward() const { return transform().forward(); }
    Quat rotation() const { return transform().rotation(); }
    Vec3 center() const { return transform().position() + rotation() * m_center; }
    Vec3 size() const { return m_size * transform().lossyScale(); }
    float height() const { return m_height * transform().lossyScale().y; }
    float radius() const { return m_radius * std::max(transform().lossyScale().x, transform().lossyScale().z); }
    Vec3 top() const { return center() + up() * (height() / 2); }
    Vec3 bottom() const { return center() - up() * (height() / 2); }
    Vec3 topSphere() const { return center() + up() * (height() / 2 - radius()); }
    Vec3 bottomSphere() const { return center() - up() * (height() / 2 - radius()); }

    float halfPipeHeight() const { return m_height * transform().localScale().x; }
    float halfPipeRadius() const { return m_radius * std::max(transform().localScale().y, transform().localScale().z); }
    Vec3 halfPipeRight() const { return center() + right() * (halfPipeHeight() / 2); }
    Vec3 halfPipeLeft() const { return center() - right() * (halfPipeHeight() / 2); }

    /// A unit vector, or zero where the shape gives no direction, such as inside a box.
    Vec3 GetGravityDirectionFrom(Vec3 point) const;

    /// For half a second, which a second call does not extend.
    void IgnoreCollider(Collider& other);
    void RemoveIgnoredColliders() { m_ignoredColliders.clear(); }

protected:
    void OnCreate() override;
    void OnDisable() override { RemoveIgnoredColliders(); }
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void InitializeTag();
    void InitializeSpline();

    Vec3 UpDirectionFrom(Vec3 point) const;

    bool Ignores(const Collider& other) const;
    bool ValidCollider(const Collider& other) const;
    Ref<Entity<>> CacheEntity(const Collider& other);
    void HandleEntity(Entity<>& entity);
    void HandleDetach(Entity<>& entity);
    Routine AllowColliderRoutine(Ref<Collider> other);

    float m_height = 2;
    float m_radius = 0.5f;
    Vec3 m_center;
    Vec3 m_size = k_one;
    Ref<SplineContainer> m_spline;
    std::vector<Ref<Collider>> m_ignoredColliders;
    std::unordered_map<std::uint64_t, Ref<Entity<>>> m_entities; ///< By the serial of their collider.
};

} // namespace VORDANE::Trellwick
