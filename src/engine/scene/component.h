#pragma once

#include "engine/scene/lookups.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

#include <cstdint>
#include <string_view>

namespace engine {

class Collider;
class Outlines;
class Transform;
struct Collision;
struct PointerEvent;

/// Named in `Declare(Declaration<T>&)`, the one function in which a component tells content what it offers.
template <class T>
class Declaration;

/// One aspect of a scene object. Override the hooks that you need; a constructor must not touch the world.
class Component : public Referable, public Lookups<Component> {
public:
    SceneObject& object() const { return *m_object; }
    Transform& transform() const { return *m_transform; }
    bool CompareTag(std::string_view tag) const;

    /// A disabled component gets no hooks, but its routines and delayed calls go on.
    bool enabled() const { return m_enabled; }
    void enabled(bool value);
    /// True from the enable hook to the disable hook.
    bool activeAndEnabled() const { return m_live; }

    /// Its place in creation order. No two components of a world share one.
    std::uint64_t serial() const { return m_serial; }

    /// Runs the routine up to its first wait. Nothing starts while the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++m_routineEpoch; }

private:
    friend class Hooks;
    friend class Scene;
    friend class SceneObject;
    friend struct RoutineState;

    enum class Hook {
        Frame,
        AfterFrame,
        PhysicsStep,
        TriggerEnter,
        TriggerStay,
        TriggerExit,
        CollisionEnter,
        CollisionStay,
        PointerEnter,
        PointerLeave,
        PointerDown,
        PointerDrag,
        PointerUp,
        PointerClick
    };

    /// For the engine's own components: once, as it joins its object, before its settings are filled.
    virtual void OnAttach() {}
    /// Once, as soon as the object is active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before the first frame or physics hook.
    virtual void OnFirstFrame() {}
    /// Only if OnCreate ran; after OnDisable.
    virtual void OnDestroy() {}
    virtual void OnDrawOutlines(Outlines&) {}

    // A hook that is not overridden says so when it is first called, and is not called again. That is why these are
    // private: an override that called one would switch itself off.
    virtual void OnFrame() { Ignore(Hook::Frame); }
    virtual void OnAfterFrame() { Ignore(Hook::AfterFrame); }
    virtual void OnPhysicsStep() { Ignore(Hook::PhysicsStep); }
    virtual void OnTriggerEnter(Collider&) { Ignore(Hook::TriggerEnter); }
    virtual void OnTriggerStay(Collider&) { Ignore(Hook::TriggerStay); }
    virtual void OnTriggerExit(Collider&) { Ignore(Hook::TriggerExit); }
    virtual void OnCollisionEnter(const Collision&) { Ignore(Hook::CollisionEnter); }
    virtual void OnCollisionStay(const Collision&) { Ignore(Hook::CollisionStay); }
    virtual void OnPointerEnter(const PointerEvent&) { Ignore(Hook::PointerEnter); }
    virtual void OnPointerLeave(const PointerEvent&) { Ignore(Hook::PointerLeave); }
    virtual void OnPointerDown(const PointerEvent&) { Ignore(Hook::PointerDown); }
    virtual void OnPointerDrag(const PointerEvent&) { Ignore(Hook::PointerDrag); }
    virtual void OnPointerUp(const PointerEvent&) { Ignore(Hook::PointerUp); }
    virtual void OnPointerClick(const PointerEvent&) { Ignore(Hook::PointerClick); }

    void Ignore(Hook hook) { m_ignoredHooks |= 1u << static_cast<int>(hook); }
    bool Ignores(Hook hook) const { return m_ignoredHooks >> static_cast<int>(hook) & 1u; }

    /// Runs whichever of the creation, enable and disable hooks the flags now call for.
    void RunLifecycleHooks();

    enum class Phase : std::uint8_t { Waiting, Creating, Created, Started };

    SceneObject* m_object = nullptr;
    Transform* m_transform = nullptr;
    std::uint64_t m_serial = 0;
    unsigned m_routineEpoch = 0;
    unsigned m_ignoredHooks = 0;
    Phase m_phase = Phase::Waiting;
    bool m_enabled = true;
    bool m_live = false;
    bool m_destroyed = false;
};

} // namespace engine
