/*
 * Keeps a collider in step with the physics world while it is enabled, and answers questions about
 * its shape. Enabling watches the transform and adds the collider to the world. From then on a
 * changed pose or shape setting merely marks its proxy stale, and a new parent has it attached
 * afresh. A proxy id of 0 means that the world does not hold it, so a new pose or trigger flag is
 * not passed on.
 */
#include "engine/physics/collider.h"

#include "engine/content/declaration.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/outlines.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr Color k_solidOutline{0.45f, 1, 0.45f, 1};
constexpr Color k_triggerOutline{1, 0.85f, 0.3f, 1};

void Draw(Outlines& outlines, const geometry::Capsule& capsule, Color color)
{
    if (capsule.core.a == capsule.core.b)
        outlines.Sphere(capsule.core.a, static_cast<float>(capsule.radius), color);
    else
        outlines.Capsule(capsule.core.a, capsule.core.b, static_cast<float>(capsule.radius), color);
}

void Draw(Outlines& outlines, const geometry::Box& box, Color color)
{
    outlines.Box(box.center, box.extents * 2.0, glm::quat_cast(Mat3(box.axes)), color);
}

void Draw(Outlines& outlines, const geometry::Triangle& triangle, Color color)
{
    outlines.Line(triangle.a, triangle.b, color);
    outlines.Line(triangle.b, triangle.c, color);
    outlines.Line(triangle.c, triangle.a, color);
}

} // namespace

void Collider::Declare(Declaration<Collider>& type)
{
    type.Setting("center", &Collider::center, &Collider::center);
    type.Setting("trigger", &Collider::trigger, &Collider::trigger);
    type.Setting("friction", &Collider::friction).Range(0);
}

void Collider::trigger(bool value)
{
    // Outside the world the flag can just be set. Inside it the world has to make the change,
    // because solids and triggers are searched in separate indexes.
    if (m_proxy.id == 0)
        m_proxy.trigger = value;
    else if (value != m_proxy.trigger)
        Service<PhysicsWorld>().SwitchKind(*this);
}

Bounds Collider::bounds() const
{
    // The bounds of a stale or unregistered proxy cannot be used, so they are worked out from the
    // transform, and the proxy stays as it was.
    const bool current = m_proxy.id != 0 && !m_proxy.stale;
    const geometry::Aabb box = current ? m_proxy.bounds : geometry::BoundsOfSolid(solid());
    return {box.center(), box.extents()};
}

Bounds Collider::unrotatedBounds() const
{
    const geometry::Aabb box =
        geometry::BoundsOfSolid(ShapeAt({transform().position(), k_noRotation, transform().lossyScale()}));
    return {box.center(), box.extents()};
}

Vec3 Collider::ClosestPoint(Vec3 point) const
{
    return geometry::ClosestPointOfSolid(solid(), point);
}

Ref<RigidBody> Collider::attachedBody() const
{
    // Starts at the collider's own object. A disabled body is passed over, and one further up can
    // still be found.
    for (const Transform* above = &transform(); above; above = above->parent())
        if (const Ref<RigidBody> body = above->GetComponent<RigidBody>(); body && body->activeAndEnabled())
            return body;
    return nullptr;
}

void Collider::OnEnable()
{
    transform().Watch(*this);
    Service<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable()
{
    transform().Unwatch(*this);
    Service<PhysicsWorld>().Remove(*this);
}

void Collider::OnPoseChanged()
{
    // Reshape comes through here too. Once the proxy is stale, further changes need no second
    // call.
    if (m_proxy.id != 0 && !m_proxy.stale)
        Service<PhysicsWorld>().MarkStale(*this);
}

void Collider::OnParentChanged()
{
    Service<PhysicsWorld>().Reattach(*this);
}

void Collider::OnDrawOutlines(Outlines& outlines)
{
    const Color color = trigger() ? k_triggerOutline : k_solidOutline;
    const geometry::Solid whole = solid();
    geometry::ForEachPiece(whole, geometry::BoundsOfSolid(whole), [&](const geometry::Convex& piece, size_t) {
        std::visit([&](const auto& each) { Draw(outlines, each, color); }, piece);
    });
}

} // namespace engine
