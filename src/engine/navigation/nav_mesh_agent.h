#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {

class NavMesh;

/// Moves its object along the scene's navigation mesh to a destination, turning it to face the way it goes.
class NavMeshAgent : public Component {
public:
    static void Declare(Declaration<NavMeshAgent>& type);

    float speed = 3.5f;         ///< Units per second at most.
    float acceleration = 8;     ///< Units per second, per second, both to speed up and to brake.
    float angularSpeed = 120;   ///< Degrees per second at which it turns to face its way.
    float stoppingDistance = 0; ///< It brakes to a halt this far along its way from the destination.
    float baseOffset = 0;       ///< How far its object stands above the mesh.

    /// Plans the way at once. A destination off the mesh is reached as nearly as the mesh allows.
    void SetDestination(Vec3 target);
    Vec3 destination() const { return m_destination; }
    bool hasPath() const { return !m_corners.empty(); }

    /// A stopped agent keeps its way but brakes at once; it goes on when no longer stopped.
    bool isStopped = false;
    void Stop() { isStopped = true; }
    void Resume() { isStopped = false; }

    /// Along the way that is left; 0 without one.
    float remainingDistance() const;
    Vec3 velocity() const { return m_velocity; }

private:
    void OnFrame() override;
    void OnDrawOutlines(Outlines& outlines) override;

    void Turn(Vec3 direction);

    Vec3 m_destination;
    Vec3 m_velocity;
    std::vector<Vec3> m_corners; ///< Still ahead; the last is the end of the way.
};

} // namespace engine
