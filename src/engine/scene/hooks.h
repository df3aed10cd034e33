#pragma once

#include "engine/scene/active_list.h"
#include "engine/scene/component.h"

#include <exception>

namespace engine {

void ReportAbandoned(const Component& component, const char* activity, const std::exception& error);

/// Runs code on a component's behalf. If it throws, as using an empty Ref does, the log names the component, the
/// result is false and the frame goes on.
template <class Action>
bool Guarded(const Component& component, const char* activity, const Action& action)
{
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        ReportAbandoned(component, activity, error);
        return false;
    }
}

/// The one caller of components' hooks.
class Hooks {
public:
    /// Lists a component that was just enabled.
    void Enrol(Component& component);

    void RunFirstFrame();
    void RunPhysicsStep();
    void RunFrame();
    void RunAfterFrame();

    // Each of these tells an object's enabled components, and returns whether one of them has the hook. An object that
    // is due for destruction hears of no more triggers or collisions.
    static bool TriggerEnter(SceneObject& object, Collider& other);
    static bool TriggerStay(SceneObject& object, Collider& other);
    static bool TriggerExit(SceneObject& object, Collider& other);
    static bool CollisionEnter(SceneObject& object, const Collision& collision);
    static bool CollisionStay(SceneObject& object, const Collision& collision);
    static bool PointerEnter(SceneObject& object, const PointerEvent& event);
    static bool PointerLeave(SceneObject& object, const PointerEvent& event);
    static bool PointerDown(SceneObject& object, const PointerEvent& event);
    static bool PointerDrag(SceneObject& object, const PointerEvent& event);
    static bool PointerUp(SceneObject& object, const PointerEvent& event);
    static bool PointerClick(SceneObject& object, const PointerEvent& event);

    /// Asks every enabled component of the world.
    static void DrawOutlines(Outlines& outlines);

private:
    using Hook = Component::Hook;

    static void Run(ActiveList<Component>& list, Hook hook, const char* name, void (Component::*call)());

    template <class Argument>
    static bool Tell(SceneObject& object, Hook hook, const char* name, void (Component::*call)(Argument&),
                     Argument& argument);

    ActiveList<Component> m_firstFrame;
    ActiveList<Component> m_physicsStep;
    ActiveList<Component> m_frame;
    ActiveList<Component> m_afterFrame;
};

} // namespace engine
