/*
 * Runs a pickup from creation to its end. Creation settles parent, rotation, visibility and launch
 * velocity; each frame then counts down the ghosting and life timers and, with physics on, moves
 * and bounces it by its own sweep. Contact or a call leads to Collect, which hides it, at once or
 * after a brief show, and pays out through a routine. The vanished flag is the end state: it stops
 * the frame work and further collecting.
 */
#include "gameplay/props/collectable.h"

#include "engine/content/declaration.h"
#include "engine/scene/outlines.h"
#include "gameplay/core/game_tags.h"
#include "gameplay/entity/gravity_handler.h"
#include "gameplay/player/player.h"

namespace VORDANE::Trellwick {

void Collectable::Declare(Declaration<Collectable>& type)
{
    type.Requires<Collider>();
    type.Setting("collectOnContact", &Collectable::collectOnContact);
    type.Setting("resetTransform", &Collectable::resetTransform);
    type.Setting("times", &Collectable::times);
    type.Setting("ghostingDuration", &Collectable::ghostingDuration);
    type.Setting("display", &Collectable::display).Required();
    type.Setting("clip", &Collectable::clip);
    type.Setting("particle", &Collectable::particle);
    type.Setting("hidden", &Collectable::hidden);
    type.Setting("quickShowHeight", &Collectable::quickShowHeight);
    type.Setting("quickShowDuration", &Collectable::quickShowDuration);
    type.Setting("hideDuration", &Collectable::hideDuration);
    type.Setting("hasLifeTime", &Collectable::hasLifeTime);
    type.Setting("lifeTimeDuration", &Collectable::lifeTimeDuration);
    type.Setting("usePhysics", &Collectable::usePhysics);
    type.Setting("minForceToStopPhysics", &Collectable::minForceToStopPhysics);
    type.Setting("collisionRadius", &Collectable::collisionRadius);
    type.Setting("gravity", &Collectable::gravity);
    type.Setting("bounciness", &Collectable::bounciness);
    type.Setting("maxBounceYVelocity", &Collectable::maxBounceYVelocity);
    type.Setting("randomizeInitialDirection", &Collectable::randomizeInitialDirection);
    type.Setting("initialVelocity", &Collectable::initialVelocity);
    type.Setting("collisionClip", &Collectable::collisionClip);
    type.Setting("onCollect", &Collectable::onCollect);
    type.Call("Collect", &Collectable::Collect);
    type.Call("Vanish", &Collectable::Vanish);
}
REGISTER_TYPE(Collectable);

Transform& Collectable::container()
{
    // An existing object of that name is taken before a new one is made, so pickups share one
    // container.
    if (!m_container) {
        const Ref<SceneObject> found = FindObject(k_containerName);
        m_container = (found ? *found : SceneObject::Create(std::string(k_containerName))).transform();
    }
    return *m_container;
}

void Collectable::OnCreate()
{
    // The velocity comes last because the launch is turned into world space by the rotation that
    // InitializeTransform settles.
    InitializeAudio();
    InitializeCollider();
    InitializeTransform();
    InitializeDisplay();
    InitializeVelocity();
}

void Collectable::InitializeCollider()
{
    m_collider = GetComponent<Collider>();
    m_collider->trigger(true);
}

void Collectable::InitializeTransform()
{
    if (!resetTransform)
        return;

    Quat rotation = transform().rotation();
    if (usePhysics) {
        // It is going to fall against its own up, so that has to match the gravity of what it came out of.
        const Ref<Transform> parent = transform().parent();
        const Ref<GravityHandler> handler = parent ? parent->GetComponent<GravityHandler>() : nullptr;
        // Turns the pickup by the smallest angle that brings its up against the parent's gravity,
        // keeping the rest of its rotation. Without a handler it stands upright in the world.
        rotation = handler ? ShortestArc(transform().up(), -handler->gravityDirection()) * rotation : k_noRotation;
    }
    transform().SetParent(container());
    // Written after the change of parent, so the rotation worked out above holds whatever that
    // change did to it.
    transform().rotation(rotation);
}

void Collectable::InitializeVelocity()
{
    Vec3 launch = initialVelocity;
    if (randomizeInitialDirection) {
        const auto tilt = static_cast<float>(RandomRange(k_verticalMinRotation, k_verticalMaxRotation));
        const auto turn = static_cast<float>(RandomRange(k_horizontalMinRotation, k_horizontalMaxRotation));
        // Tilting an upward launch of 12 by 30 degrees leaves about 10.4 upwards and 6 sideways;
        // the turn then picks the side.
        launch = FromEuler({0, turn, tilt}) * launch;
    }
    m_velocity = transform().TransformDirection(launch);
}

void Collectable::OnFrame()
{
    if (m_vanished)
        return;

    HandleGhosting();
    HandleLifeTime();
    if (usePhysics) {
        HandleMovement();
        HandleSweep();
    }
}

void Collectable::OnTriggerStay(Collider& other)
{
    // Asked for as long as the overlap lasts, so a player already inside when ghosting ends still
    // collects it.
    if (const auto player = Player::Of(other); player && collectOnContact)
        Collect(*player);
}

void Collectable::OnDrawOutlines(Outlines& outlines)
{
    if (usePhysics)
        outlines.Sphere(transform().position(), collisionRadius, k_green);
}

void Collectable::HandleGhosting()
{
    // Ghosting starts out true and Collect refuses until it is cleared here, so a pickup cannot be
    // taken the moment it appears.
    if (!m_ghosting)
        return;

    m_elapsedGhostingTime += Time::deltaTime();
    if (m_elapsedGhostingTime >= ghostingDuration) {
        m_elapsedGhostingTime = 0;
        m_ghosting = false;
    }
}

void Collectable::HandleLifeTime()
{
    if (!hasLifeTime)
        return;

    m_elapsedLifeTime += Time::deltaTime();
    if (m_elapsedLifeTime >= lifeTimeDuration)
        Vanish();
}

void Collectable::HandleSweep()
{
    // The cast covers just the distance of this frame, so a surface is met before the pickup
    // passes through it. Hits on the player are ignored and do not deflect it.
    const float distance = Length(m_velocity) * Time::deltaTime();
    const Hit hit = Physics::SphereCast(transform().position(), collisionRadius, m_velocity, distance, k_solids);
    if (hit && !hit.collider->CompareTag(GameTags::Player))
        Bounce(hit.normal);

    // Uses the velocity after a bounce, so the pickup moves away from the surface in the same
    // frame. The velocity is in world space, hence the explicit space.
    transform().Translate(m_velocity * Time::deltaTime(), Space::World);
}

void Collectable::Bounce(Vec3 normal)
{
    m_velocity = glm::reflect(m_velocity, normal) * bounciness;

    const Vec3 up = transform().up();
    const float upSpeed = Dot(m_velocity, up);
    // Caps only the upward part and leaves the sideways motion alone. Landing at 12 on flat ground
    // with a bounciness of 0.98 gives 11.76 upwards, and a cap of 10 takes off 1.76; a speed below
    // the cap is unchanged.
    m_velocity += up * (std::min(upSpeed, maxBounceYVelocity) - upSpeed);

    PlayAlone(collisionClip);
    // Compares the speed from before the cap. Clearing usePhysics ends both gravity and the sweep,
    // which leaves the pickup resting where it is.
    if (upSpeed <= minForceToStopPhysics)
        usePhysics = false;
}

void Collectable::Collect(Player& player)
{
    if (m_vanished || m_ghosting)
        return;

    // A hidden pickup must not vanish yet, as that would switch off the display it is about to
    // show; its routine calls Vanish at the end.
    if (hidden) {
        StartRoutine(QuickShowRoutine());
    } else {
        Vanish();
        if (particle)
            particle->Play();
    }
    // Can outlast Vanish, which switches off the display and the collider but leaves this
    // component in place.
    StartRoutine(CollectRoutine(player));
}

void Collectable::Vanish()
{
    if (m_vanished)
        return;

    // Set for both ways out, collection and the end of the life time, so whichever comes first
    // wins.
    m_vanished = true;
    m_elapsedLifeTime = 0;
    display->active(false);
    m_collider->enabled(false);
}

Routine Collectable::CollectRoutine(Ref<Player> player)
{
    // Pays out once per pass, 0.1 seconds apart: three times means at 0, 0.1 and about 0.2
    // seconds. Zero pays nothing.
    for (int i = 0; i < times; ++i) {
        PlayAlone(clip);
        onCollect.Invoke(player);
        co_await Seconds(0.1f);
    }
}

Routine Collectable::QuickShowRoutine()
{
    const Vec3 start = transform().position();
    const Vec3 top = start + transform().up() * quickShowHeight;
    display->active(true);
    // Keeps the player from triggering it again during the show, while m_vanished is still false.
    m_collider->enabled(false);

    // A duration of zero skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < quickShowDuration;) {
        transform().position(Lerp(start, top, elapsed / quickShowDuration));
        elapsed += Time::deltaTime();
        co_await NextFrame{};
    }
    // The last pass of the loop stops short of the top, so the end position is set outright.
    transform().position(top);
    co_await Seconds(hideDuration);

    transform().position(start);
    Vanish();
}

void Collectable::PlayAlone(Ref<AudioClip> sound)
{
    m_audio->Stop();
    m_audio->PlayOneShot(sound);
}

} // namespace VORDANE::Trellwick
