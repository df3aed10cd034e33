#include "engine/camera/follow_body.h"

#include "engine/content/declaration.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

constexpr int k_mostCollidersPassed = 8;

/// Capsules are characters and poles. They hide little, and a camera that dodged each would never be still.
bool IsScenery(const Collider& collider, const Transform* subject)
{
    return !dynamic_cast<const CapsuleCollider*>(&collider) && !(subject && collider.transform().IsWithin(*subject));
}

} // namespace

Vec3 FollowBody::Place(const Transform& target, const Transform* subject, std::optional<float> deltaTime)
{
    const Vec3 origin = target.position();
    const Vec3 back = -target.forward();

    // The sphere misses what it starts out touching, such as a low ceiling. The thin cast still finds that.
    const float free =
        std::min(FreeDistance(origin, back, radius, subject), FreeDistance(origin, back, radius / 8, subject));

    const float needed = distance - free;
    if (!deltaTime || needed >= m_drawnIn) {
        m_drawnIn = needed;
        m_recoveryRate = 0;
    } else {
        m_drawnIn = SmoothDamp(m_drawnIn, needed, m_recoveryRate, recoveryTime, *deltaTime);
    }
    return origin + back * std::max(distance - m_drawnIn, 0.0f);
}

float FollowBody::FreeDistance(Vec3 origin, Vec3 direction, float castRadius, const Transform* subject) const
{
    float travelled = 0;
    for (int passed = 0; passed < k_mostCollidersPassed && travelled < distance; ++passed) {
        const Hit hit = Physics::SphereCast(origin + direction * travelled, castRadius, direction, distance - travelled,
                                            {obstacleLayers, Triggers::Ignore});
        if (!hit)
            return distance;
        if (IsScenery(*hit.collider, subject))
            return travelled + hit.distance;
        // Just inside it, from where the next cast no longer sees it.
        travelled += hit.distance + Physics::k_contactOffset;
    }
    return std::min(travelled, distance);
}

void FollowBody::Declare(Declaration<FollowBody>& type)
{
    type.Setting("distance", &FollowBody::distance).Range(0);
    type.Setting("radius", &FollowBody::radius).Range(0).Tooltip("The room kept between the camera and scenery.");
    type.Setting("recoveryTime", &FollowBody::recoveryTime).Range(0).Tooltip("Seconds to ease out behind an obstacle.");
    type.Setting("obstacleLayers", &FollowBody::obstacleLayers);
}
REGISTER_TYPE(FollowBody);

} // namespace engine
