/*
 * Moves a player that enters its trigger to the exit portal, then triggers the flash if wanted and
 * plays the sound. Teleport reads the height and speeds first, places and turns the player at the
 * exit, takes it out of its gravity field, and at the end steps it forward and gives the speeds
 * back.
 */
#include "gameplay/props/portal.h"

#include "engine/content/declaration.h"
#include "gameplay/entity/gravity_field.h"
#include "gameplay/widgets/flash.h"

namespace VORDANE::Trellwick {

void Portal::Declare(Declaration<Portal>& type)
{
    type.Requires<Collider>();
    type.Setting("useFlash", &Portal::useFlash);
    type.Setting("exit", &Portal::exit);
    type.Setting("exitOffset", &Portal::exitOffset);
    type.Setting("teleportClip", &Portal::teleportClip);
    type.Property("position", &Portal::position);
    type.Property("forward", &Portal::forward);
}
REGISTER_TYPE(Portal);

void Portal::OnFirstFrame()
{
    m_collider = GetComponent<Collider>();
    m_audio = object().GetOrAddComponent<AudioSource>();
    m_camera = FindComponent<PlayerCamera>();
    m_collider->trigger(true);
}

void Portal::OnTriggerEnter(Collider& other)
{
    const auto player = other.GetComponent<Player>();
    // A portal without an exit sends nobody, but can still be the exit of another.
    if (!exit || !player)
        return;

    Teleport(*player);
    if (const auto flash = Flash::instance(); flash && useFlash)
        flash->Trigger(flash->duration, flash->fadeDuration);
    m_audio->PlayOneShot(teleportClip);
}

void Portal::Teleport(Player& player)
{
    const Transform& gate = exit->transform();
    // Measured along this portal's up and laid out along the exit's: a hero 0.8 above the one
    // arrives 0.8 above the other, even if the two are tilted differently.
    const float height = Dot(player.unsizedPosition() - position(), transform().up());
    // The exit's forward, turned to where its up becomes k_up, because FaceDirection is given it
    // in the player's own space.
    const Vec3 facing = ShortestArc(gate.up(), k_up) * gate.forward();
    // Only the size is kept. The direction is taken from the way the hero faces at the exit.
    const float lateralSpeed = Length(player.lateralVelocity());
    const Vec3 vertical = player.verticalVelocity();

    player.transform().SetPositionAndRotation(gate.position() + gate.up() * height, gate.rotation());
    player.FaceDirection(facing, Space::Self);

    player.LockGravity(0.1f);
    if (player.gravityField) {
        player.gravityField->IgnoreCollider(player.controller());
        player.gravityField = nullptr;
    }
    if (m_camera)
        m_camera->Reset();

    // A hero that is steered against the exit comes out of its back, or it would walk straight in again.
    if (Dot(facing, player.inputs().GetMovementCameraDirection(true)) < 0)
        player.FaceDirection(-facing, Space::Self);

    // Has to follow the choice of facing, since the step goes along the hero's own forward.
    player.transform().Translate(k_forward * exit->exitOffset);
    player.lateralVelocity(player.localForward() * lateralSpeed);
    player.verticalVelocity(vertical);
}

} // namespace VORDANE::Trellwick
