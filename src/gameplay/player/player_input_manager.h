#pragma once

#include "engine/graphics/camera.h"
#include "engine/input/action_set.h"
#include "gameplay/core/vocabulary.h"

#include <optional>

namespace VORDANE::Trellwick {

/// Everything that the hero knows of the player's wishes. Disabling it silences the whole action set. "Down" and "Up"
/// mean pressed and released in this frame; the other queries mean held. Directions are (sideways, 0, forward).
class PlayerInputManager : public Component {
public:
    static void Declare(Declaration<PlayerInputManager>& type);

    Ref<ActionSet> actions;

    /// The stick as it is tilted; zero while movement is locked.
    Vec3 GetMovementDirection() const;
    /// The stick as the camera sees it, as a unit vector or zero: in the hero's up frame, or else in world space.
    Vec3 GetMovementCameraDirection(bool localSpace = true) const;
    /// A later call replaces the lock, even with a shorter one.
    void LockMovementDirection(float duration = 0.25f) { m_movementDirectionUnlockTime = Time::time() + duration; }

    Vec3 GetLookDirection() const;
    bool IsLookingWithMouse() const { return m_look && m_look->activeDevice() == k_mouseDeviceName; }

    /// True once for each press, and up to k_jumpBuffer after it. Asking uses the press up, so ask last.
    bool GetJumpDown();
    /// Also true in the frame in which `GetJumpDown` hands over a press that has been let go of since, so that the
    /// jump it starts hears of the release after it.
    bool GetJumpUp();
    bool GetRun() const { return Held(m_run); }
    bool GetRunUp() const { return m_run && m_run->released(); }
    bool GetSwimUpward() const { return Held(m_swimUpward); }
    bool GetDive() const { return Held(m_dive); }
    bool GetCrouchAndCraw() const { return Held(m_crouch); }
    bool GetGlide() const { return Held(m_glide); }
    bool GetGrindBrake() const { return Held(m_grindBrake); }
    bool GetSpinDown() const { return Pressed(m_spin); }
    bool GetPickAndDropDown() const { return Pressed(m_pickAndDrop); }
    bool GetAirDiveDown() const { return Pressed(m_airDive); }
    bool GetStompDown() const { return Pressed(m_stomp); }
    bool GetReleaseLedgeDown() const { return Pressed(m_releaseLedge); }
    bool GetDashDown() const { return Pressed(m_dash); }
    bool GetPauseDown() const { return Pressed(m_pause); }
    /// A second way to ask for a pause, for subclasses.
    virtual bool EscPressed() const { return false; }

    /// Each axis has a dead zone of its own, so that a stick held nearly straight reads as straight.
    static Vec3 GetAxisWithCrossDeadZone(Vec2 axis);

protected:
    void OnCreate() override { CacheActions(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    static constexpr std::string_view k_mouseDeviceName = "Mouse";
    static constexpr float k_jumpBuffer = 0.15f; ///< Seconds.

    // An action that the set lacks is never asked for.
    static bool Held(const InputAction* action) { return action && action->held(); }
    static bool Pressed(const InputAction* action) { return action && action->pressed(); }
    static Vec2 ValueOf(const InputAction* action) { return action ? action->value() : Vec2(); }

    static float RemapToDeadzone(float value);

    void CacheActions();
    /// Takes in this frame's press and release of the jump, once a frame, for whichever asks first: the hero may
    /// step before this component's own frame hook.
    void NoteJump();

    Ref<InputAction> m_movement, m_run, m_jump, m_dive, m_swimUpward, m_spin, m_pickAndDrop, m_crouch;
    Ref<InputAction> m_airDive, m_stomp, m_releaseLedge, m_pause, m_look, m_glide, m_dash, m_grindBrake;
    Ref<Camera> m_camera;
    float m_movementDirectionUnlockTime = 0;
    std::optional<float> m_lastJumpTime;
    bool m_jumpLetGo = false; ///< Since the press that `m_lastJumpTime` keeps.
    long m_jumpNotedFrame = 0;
    long m_jumpLetGoHandedOverFrame = 0;
};

} // namespace VORDANE::Trellwick
