/*
 * Looks up the input actions by name once, then answers questions about them for the hero. Jump
 * presses are buffered: `OnFrame`, `GetJumpDown` and `GetJumpUp` all go through `NoteJump`, and
 * the first of them in a frame records the press or release for the others. Stick values pass
 * through the dead zone, and movement is then turned to suit the camera and the hero's up.
 */
#include "gameplay/player/player_input_manager.h"

#include "engine/content/declaration.h"

namespace VORDANE::Trellwick {

void PlayerInputManager::Declare(Declaration<PlayerInputManager>& type)
{
    type.Setting("actions", &PlayerInputManager::actions);
    type.Call("LockMovementDirection", &PlayerInputManager::LockMovementDirection);
    type.Call("LockMovementDirection", [](PlayerInputManager& self) { self.LockMovementDirection(); });
}
REGISTER_TYPE(PlayerInputManager);

void PlayerInputManager::CacheActions()
{
    // Without a set the actions stay empty, and the queries then read as not held, not pressed and
    // zero.
    if (!actions)
        return;

    m_movement = actions->Find("Movement");
    m_run = actions->Find("Run");
    m_jump = actions->Find("Jump");
    m_dive = actions->Find("Dive");
    m_swimUpward = actions->Find("Swim Up");
    m_spin = actions->Find("Spin");
    m_pickAndDrop = actions->Find("PickAndDrop");
    m_crouch = actions->Find("Crouch");
    m_airDive = actions->Find("AirDive");
    m_stomp = actions->Find("Stomp");
    m_releaseLedge = actions->Find("ReleaseLedge");
    m_pause = actions->Find("Pause");
    m_look = actions->Find("Look");
    m_glide = actions->Find("Glide");
    m_dash = actions->Find("Dash");
    m_grindBrake = actions->Find("Grind Brake");
}

void PlayerInputManager::OnEnable()
{
    if (actions)
        actions->Enable();
}

void PlayerInputManager::OnDisable()
{
    if (actions)
        actions->Disable();
}

void PlayerInputManager::OnFirstFrame()
{
    m_camera = Camera::Main();
    OnEnable();
}

void PlayerInputManager::OnFrame()
{
    NoteJump();
}

void PlayerInputManager::NoteJump()
{
    // The exchange stores this frame and gives back the last one noted, so a second call in a
    // frame ends here. Without that, a call after `GetJumpDown` had used up the press would record
    // it again, and one press could start two jumps.
    if (std::exchange(m_jumpNotedFrame, Time::frame()) == Time::frame())
        return;
    if (Pressed(m_jump)) {
        m_lastJumpTime = Time::time();
        m_jumpLetGo = false;
    }
    // Comes after the press, which clears the flag, so a press and release within one frame still
    // counts as let go.
    m_jumpLetGo |= m_jump && m_jump->released();
}

bool PlayerInputManager::GetJumpDown()
{
    NoteJump();
    if (!m_lastJumpTime || Time::time() - *m_lastJumpTime >= k_jumpBuffer)
        return false;
    m_lastJumpTime.reset();
    if (m_jumpLetGo)
        m_jumpLetGoHandedOverFrame = Time::frame();
    return true;
}

bool PlayerInputManager::GetJumpUp()
{
    NoteJump();
    return (m_jump && m_jump->released()) || m_jumpLetGoHandedOverFrame == Time::frame();
}

Vec3 PlayerInputManager::GetMovementDirection() const
{
    return Time::time() < m_movementDirectionUnlockTime ? k_zero : GetAxisWithCrossDeadZone(ValueOf(m_movement));
}

Vec3 PlayerInputManager::GetMovementCameraDirection(bool localSpace) const
{
    Vec3 direction = GetMovementDirection();
    if (LengthSquared(direction) == 0)
        return direction;

    // Without a camera the stick steers along the world's axes.
    const Quat view = m_camera ? m_camera->transform().rotation() : k_noRotation;
    const Vec3 up = transform().up();
    // The arc tips the camera's up onto the hero's, which takes the camera's pitch out: with a
    // camera looking down at 40 degrees, pushing the stick forward still points along the ground
    // and not into it.
    direction = ShortestArc(view * k_up, up) * view * direction;
    if (localSpace)
        direction = Inverse(ShortestArc(k_up, up)) * ProjectOnPlane(direction, up);
    return Normalized(direction);
}

Vec3 PlayerInputManager::GetLookDirection() const
{
    const Vec2 value = ValueOf(m_look);
    return IsLookingWithMouse() ? Vec3(value.x, 0, value.y) : GetAxisWithCrossDeadZone(value);
}

Vec3 PlayerInputManager::GetAxisWithCrossDeadZone(Vec2 axis)
{
    return {RemapToDeadzone(axis.x), 0, RemapToDeadzone(axis.y)};
}

float PlayerInputManager::RemapToDeadzone(float value)
{
    // Rescales what lies beyond the dead zone so that it starts from 0 without a step. With a dead
    // zone of 0.2, a tilt of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and a full tilt still gives 1.
    return std::abs(value) > k_deadZone ? Sign(value) * (std::abs(value) - k_deadZone) / (1 - k_deadZone) : 0;
}

} // namespace VORDANE::Trellwick
