/*
 * Registers the entity's events, tuning values, readable state and callable operations under
 * string names. EntityEvents has a declaration of its own, and Entity exposes the whole group
 * through one setting. Nothing is computed here: the entries point at members, or at small lambdas
 * where a plain member pointer will not do.
 */
#include "engine/content/declaration.h"
#include "engine/spline/spline_container.h"
#include "gameplay/entity/entity.h"
#include "gameplay/entity/gravity_field.h"
#include "gameplay/entity/platform.h"

namespace VORDANE::Trellwick {

// The ground pair is raised by EnterGround and ExitGround, the rails pair by EnterRail and
// ExitRail. The flag is changed before the event, so a listener that reads isGrounded or onRails
// gets the new value.
void EntityEvents::Declare(Declaration<EntityEvents>& type)
{
    type.Setting("OnGroundEnter", &EntityEvents::OnGroundEnter);
    type.Setting("OnGroundExit", &EntityEvents::OnGroundExit);
    type.Setting("OnRailsEnter", &EntityEvents::OnRailsEnter);
    type.Setting("OnRailsExit", &EntityEvents::OnRailsExit);
}

void Entity<>::Declare(Declaration<Entity>& type)
{
    type.Setting("entityEvents", &Entity::entityEvents);
    type.Setting("rotateToGround", &Entity::rotateToGround);
    type.Setting("minSpeedToFall", &Entity::minSpeedToFall);
    type.Setting("maxCeilingAngle", &Entity::maxCeilingAngle);

    type.Property("velocity", &Entity::velocity);
    // Naming the accessor twice picks both overloads: verticalVelocity() reads and
    // verticalVelocity(value) writes.
    type.Property("localVelocity", &Entity::localVelocity, &Entity::localVelocity);
    type.Property("lateralVelocity", &Entity::lateralVelocity, &Entity::lateralVelocity);
    type.Property("verticalVelocity", &Entity::verticalVelocity, &Entity::verticalVelocity);
    type.Property("localForward", &Entity::localForward);
    type.Property("localRight", &Entity::localRight);

    type.Property("controller", &Entity::controller);
    type.Property("position", &Entity::position);
    type.Property("stepPosition", &Entity::stepPosition);
    type.Property("unsizedPosition", &Entity::unsizedPosition);
    type.Property("lastPosition", &Entity::lastPosition);
    type.Property("positionDelta", &Entity::positionDelta);
    type.Property("center", &Entity::center);
    type.Property("radius", &Entity::radius);
    type.Property("height", &Entity::height);
    type.Property("originalHeight", &Entity::originalHeight);

    type.Property("isGrounded", &Entity::isGrounded);
    type.Property("lastGroundTime", &Entity::lastGroundTime);
    type.Property("groundNormal", &Entity::groundNormal);
    type.Property("groundAngle", &Entity::groundAngle);
    type.Property("localSlopeDirection", &Entity::localSlopeDirection);
    type.Property("platform", &Entity::platform);
    type.Property("rails", &Entity::rails);
    type.Property("onRails", &Entity::onRails);
    type.Property("gravityField", &Entity::gravityField);

    // Being written inside a member function, the lambda may read m_stateManager directly.
    type.Property("states", [](const Entity& self) { return self.m_stateManager; });
    type.Property("manualUpdate", &Entity::manualUpdate);
    // The multipliers scale the arguments of Accelerate, Decelerate and Gravity on each call, so a
    // new value counts from the next call and 1 leaves the argument as given.
    type.Property("accelerationMultiplier", &Entity::accelerationMultiplier);
    type.Property("gravityMultiplier", &Entity::gravityMultiplier);
    type.Property("topSpeedMultiplier", &Entity::topSpeedMultiplier);
    type.Property("turningDragMultiplier", &Entity::turningDragMultiplier);
    type.Property("decelerationMultiplier", &Entity::decelerationMultiplier);

    type.Call("ApplyDamage", &Entity::ApplyDamage);
    type.Call("ResizeCollider", &Entity::ResizeCollider);
    type.Call("UseCustomCollision", &Entity::UseCustomCollision);
    type.Call("LockGravity", &Entity::LockGravity);
    // A second entry for the call without arguments, which a pointer to the member cannot express.
    type.Call("LockGravity", [](Entity& self) { self.LockGravity(); });
    // FaceDirection is overloaded; calling it with a direction alone settles which overload is
    // meant.
    type.Call("FaceDirection", [](Entity& self, Vec3 direction) { self.FaceDirection(direction); });
    type.Call("ExitMovingPlatform", &Entity::ExitMovingPlatform);
    type.Call("ExitRail", &Entity::ExitRail);
}

} // namespace VORDANE::Trellwick
