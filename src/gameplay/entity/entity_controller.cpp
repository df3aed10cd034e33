#include "gameplay/entity/entity_controller.h"

#include "engine/content/declaration.h"
#include "gameplay/core/game_tags.h"

#include <algorithm>

namespace VORDANE::Trellwick {

void EntityController::Declare(Declaration<EntityController>& type)
{
    type.Setting("slopeLimit", &EntityController::slopeLimit).Range(0, 180);
    type.Setting("stepOffset", &EntityController::stepOffset).Range(0);
    type.Setting("skinWidth", &EntityController::skinWidth).Range(0.0001f);
    type.Setting("center", &EntityController::center);
    type.Setting("m_radius", &EntityController::m_radius).Range(0);
    type.Setting("m_height", &EntityController::m_height).Range(0);
    type.Setting("collisionLayer", &EntityController::collisionLayer);
    type.Property("handleCollision", &EntityController::handleCollision);
    type.Property("handleSteps", &EntityController::handleSteps);
    type.Property("radius", &EntityController::radius, &EntityController::radius);
    type.Property("height", &EntityController::height, &EntityController::height);
    type.Property("collider", &EntityController::collider);
    type.Property("capsuleOffset", &EntityController::capsuleOffset);
    type.Call("Move", &EntityController::Move);
    type.Call("Resize", &EntityController::Resize);
    type.Call("IgnoreCollider", &EntityController::IgnoreCollider);
    type.Call("IgnoreCollider", [](EntityController& self, Ref<Collider> other) { self.IgnoreCollider(other); });
}
REGISTER_TYPE(EntityController);

void EntityController::OnCreate()
{
    InitializeCollider();
    InitializeRigidbody();
    RefreshCollider();
}

void EntityController::OnDisable()
{
    if (m_collider)
        m_collider->enabled(false);
}

void EntityController::InitializeCollider()
{
    m_collider = object().AddComponent<CapsuleCollider>();
    m_collider->trigger(true);
}

void EntityController::InitializeRigidbody()
{
    m_rigidbody = object().GetOrAddComponent<RigidBody>();
    m_rigidbody->kinematic(true);
}

void EntityController::RefreshCollider()
{
    m_collider->radius(radius() - skinWidth);
    m_collider->height(height() - skinWidth);
    m_collider->center(center);
}

void EntityController::Resize(float newHeight)
{
    center.y += (newHeight - height()) / 2;
    m_height = newHeight;
    RefreshCollider();
}

void EntityController::IgnoreCollider(Ref<Collider> other, bool ignore)
{
    std::erase_if(m_ignoredColliders, [&](const Collider* listed) { return !listed || listed == other; });
    if (ignore && other)
        m_ignoredColliders.push_back(other);
}

bool EntityController::Ignores(const Collider* other) const
{
    return std::ranges::any_of(m_ignoredColliders, [&](const Collider* listed) { return listed == other; });
}

void EntityController::Move(Vec3 motion)
{
    if (!enabled())
        return;

    Vec3 position = transform().position();
    if (handleCollision) {
        const Vec3 vertical = transform().up() * Dot(motion, transform().up());
        position = MoveAndSlide(position, motion - vertical);
        position = MoveAndSlide(position, vertical, true);
        position = HandlePenetration(position);
    } else {
        position += motion;
    }
    transform().position(position);
}

Vec3 EntityController::MoveAndSlide(Vec3 position, Vec3 motion, bool verticalPass)
{
    const Vec3 up = transform().up();
    const Vec3 toCenter = transform().rotation() * center;
    const Vec3 toTop = capsuleOffset() - up * skinWidth;
    const bool steps = !verticalPass && handleSteps && m_height > 2 * radius();
    const Vec3 toBottom = steps ? up * stepOffset - toTop : -toTop;

    if (verticalPass)
        m_wedgeNormal = k_zero;
    Vec3 slidOn;
    for (int step = 0; step < k_maxCollisionSteps; ++step) {
        const float distance = Length(motion);
        if (distance <= k_noMotion)
            return position;

        // A cast misses what it starts in, so it starts one radius back.
        const Vec3 direction = motion / distance;
        const Vec3 origin = position + toCenter - direction * radius();
        const Hit hit = SweepTest(position + toCenter, origin + toTop, origin + toBottom, direction,
                                  distance + radius() - skinWidth);
        if (!hit || Ignores(hit.collider))
            return position + motion;

        // On walkable ground the motion stays whole, so the remaining steps stop there too instead of sliding. So it
        // does in a gap narrower than the capsule, between two surfaces that are steep alone but hold it up together.
        const Vec3 travel = direction * (hit.distance - skinWidth - radius());
        const Vec3 wedge = Normalized(slidOn + hit.normal);
        const bool walkable = Angle(up, hit.normal) <= slopeLimit;
        if (verticalPass && !walkable && slidOn != k_zero && Angle(up, wedge) <= slopeLimit) {
            m_wedgeNormal = wedge;
            return position + travel;
        }
        if (!verticalPass || !walkable)
            motion = ProjectOnPlane(motion - travel, hit.normal);
        if (!walkable)
            slidOn = hit.normal;
        position += travel;
    }
    return position;
}

Hit EntityController::SweepTest(Vec3 position, Vec3 topSphere, Vec3 bottomSphere, Vec3 direction, float distance) const
{
    if (const Hit hit = Physics::CapsuleCast(topSphere, bottomSphere, radius(), direction, distance, obstacles()))
        return hit;
    return Physics::Raycast(position, direction, distance, obstacles());
}

Vec3 EntityController::HandlePenetration(Vec3 position)
{
    const Transform& self = transform();
    const Vec3 middle = position + self.rotation() * center;
    const Vec3 toTop = capsuleOffset() - self.up() * skinWidth;
    const int count = Physics::OverlapCapsule(middle + toTop, middle - toTop, radius(), m_overlaps, obstacles());

    for (const Collider* other : std::span(m_overlaps).first(count)) {
        if (Ignores(other) || &other->transform() == &self)
            continue;

        // Measured where the move began: the transform has not been written yet.
        const auto penetration =
            Physics::ComputePenetration(*m_collider, self.position(), self.rotation(), *other,
                                        other->transform().position(), other->transform().rotation());
        if (!penetration)
            continue;
        if (GameTags::IsPlatform(*other))
            position += self.up() * (height() / 2);
        else
            position += PushOutOf(*other, penetration->direction * penetration->distance);
    }
    return position;
}

Vec3 EntityController::PushOutOf(const Collider& other, Vec3 correction) const
{
    // A loose body that comes down on the capsule, such as a crate dropped on its head, only shoves it aside: pushed
    // down as well, the capsule would be pressed into the floor under it.
    const Ref<RigidBody> body = other.attachedBody();
    const float down = Dot(correction, transform().up());
    if (body && !body->kinematic() && down < 0)
        correction -= transform().up() * down;
    return correction;
}

} // namespace VORDANE::Trellwick
