/*
 * Plans a way once, in SetDestination, then walks it frame by frame in OnFrame, which drops
 * corners from m_corners as it reaches them. Corners lie on the mesh, so baseOffset is taken off
 * the object's position before the two are compared and added back when the position is written.
 * The length of m_velocity carries the speed from one frame to the next.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/content/declaration.h"
#include "engine/math/scalar.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/outlines.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

#include <cmath>

namespace engine {

void NavMeshAgent::Declare(Declaration<NavMeshAgent>& type)
{
    type.Setting("speed", &NavMeshAgent::speed).Range(0).Tooltip("Units per second.");
    // Kept above zero, since OnFrame changes the speed by at most this much per second: at zero an
    // agent at rest could never start.
    type.Setting("acceleration", &NavMeshAgent::acceleration).Range(0.01f).Tooltip("Units per second, per second.");
    type.Setting("angularSpeed", &NavMeshAgent::angularSpeed).Range(0).Tooltip("Degrees per second.");
    type.Setting("stoppingDistance", &NavMeshAgent::stoppingDistance).Range(0);
    type.Setting("baseOffset", &NavMeshAgent::baseOffset);
    type.Setting("isStopped", &NavMeshAgent::isStopped);
    type.Property("destination", &NavMeshAgent::destination);
    type.Property("hasPath", &NavMeshAgent::hasPath);
    type.Property("remainingDistance", &NavMeshAgent::remainingDistance);
    type.Property("velocity", &NavMeshAgent::velocity);
    type.Call("SetDestination", &NavMeshAgent::SetDestination);
    type.Call("Stop", &NavMeshAgent::Stop);
    type.Call("Resume", &NavMeshAgent::Resume);
}
REGISTER_TYPE(NavMeshAgent);

void NavMeshAgent::SetDestination(Vec3 target)
{
    m_destination = target;
    m_corners.clear();
    if (const Ref<NavMesh> mesh = NavMesh::Current()) {
        const Vec3 feet = transform().position() - Vec3(0, baseOffset, 0);
        m_corners = mesh->FindPath(feet, target);
        // The first corner is where the agent already stands.
        if (!m_corners.empty())
            m_corners.erase(m_corners.begin());
    }
}

float NavMeshAgent::remainingDistance() const
{
    float distance = 0;
    Vec3 from = transform().position() - Vec3(0, baseOffset, 0);
    for (const Vec3& corner : m_corners)
        distance += Distance(from, std::exchange(from, corner));
    return distance;
}

void NavMeshAgent::OnFrame()
{
    const float deltaTime = Time::deltaTime();
    // When no time has passed the velocity is left alone, so a pause does not cost the agent its
    // speed.
    if (deltaTime <= 0)
        return;

    // Brakes so as to come to rest at the stopping distance, and at once when stopped.
    const float remaining = remainingDistance();
    const float ahead = remaining - stoppingDistance;
    // With speed 3.5, acceleration 8, a frame of 0.02 s and 0.25 units ahead this is sqrt(2 * 8 *
    // 0.25) + 0.16 = 2.16. From about 0.77 units ahead the root alone reaches 3.5, so there is no
    // braking yet.
    const float wanted = isStopped || m_corners.empty() || ahead <= 0
                             ? 0
                             : std::min(speed, std::sqrt(2 * acceleration * ahead) + acceleration * deltaTime);
    const float currentSpeed = MoveTowards(Length(m_velocity), wanted, acceleration * deltaTime);
    // An agent at rest short of its destination keeps its corners, so hasPath stays true there.
    if (currentSpeed <= 0 || m_corners.empty()) {
        m_velocity = k_zero;
        return;
    }

    Vec3 position = transform().position() - Vec3(0, baseOffset, 0);
    const Vec3 start = position;
    float step = currentSpeed * deltaTime;
    // One step may pass several corners: a step of 1 with a corner 0.4 away goes to it and spends
    // the other 0.6 beyond. Where it divides, toCorner is larger than a positive step and so never
    // zero.
    while (step > 0 && !m_corners.empty()) {
        const float toCorner = Distance(position, m_corners.front());
        if (toCorner > step) {
            position += (m_corners.front() - position) * (step / toCorner);
            break;
        }
        position = m_corners.front();
        step -= toCorner;
        m_corners.erase(m_corners.begin());
    }
    m_velocity = Normalized(position - start) * currentSpeed;
    transform().position(position + Vec3(0, baseOffset, 0));
    Turn(position - start);
}

void NavMeshAgent::Turn(Vec3 direction)
{
    // Only the heading counts, so the agent stays upright on slopes. A purely vertical move has no
    // heading to look along.
    direction.y = 0;
    if (IsNearlyZero(direction))
        return;
    const Quat facing = LookRotation(Normalized(direction));
    // At 120 degrees per second, a frame of 0.02 s turns it by at most 2.4 degrees.
    transform().rotation(RotateTowards(transform().rotation(), facing, angularSpeed * Time::deltaTime()));
}

void NavMeshAgent::OnDrawOutlines(Outlines& outlines)
{
    Vec3 from = transform().position();
    for (const Vec3& corner : m_corners)
        outlines.Line(from, std::exchange(from, corner), {0.2f, 0.9f, 1, 1});
}

} // namespace engine
