/*
 * Calls the hooks of components, each call wrapped so that a standard exception is logged and the
 * other components still get theirs. Enabled components wait for their first frame in one list,
 * then move to a list for each per-frame hook they do not ignore, and Run walks those lists.
 * Contacts and pointer input need no list: they go through Tell to the components of one object.
 */
#include "engine/scene/hooks.h"

#include "engine/scene/log.h"
#include "engine/scene/scene.h"

namespace engine {

void ReportAbandoned(const Component& component, const char* activity, const std::exception& error)
{
    LogError("{}:{}: {} {}", component.object().path(), SimpleName(typeid(component)), activity, error.what());
}

void Hooks::Enrol(Component& component)
{
    // A component that has not started goes only to the first-frame list; RunFirstFrame enrols it
    // again once its phase is Started.
    if (component.m_phase != Component::Phase::Started) {
        m_firstFrame.Add(component);
        return;
    }
    if (!component.Ignores(Hook::PhysicsStep))
        m_physicsStep.Add(component);
    if (!component.Ignores(Hook::Frame))
        m_frame.Add(component);
    if (!component.Ignores(Hook::AfterFrame))
        m_afterFrame.Add(component);
}

void Hooks::RunFirstFrame()
{
    // A hook may enable further components, which get theirs in the next round.
    while (!m_firstFrame.empty()) {
        m_firstFrame.Retain([this](Component& component) {
            if (component.m_phase != Component::Phase::Started) {
                // Set before Enrol, which would otherwise put the component back on the
                // first-frame list and keep the outer loop going for ever.
                component.m_phase = Component::Phase::Started;
                Enrol(component);
                Guarded(component, "OnFirstFrame", [&] { component.OnFirstFrame(); });
            }
            return false;
        });
    }
}

void Hooks::RunPhysicsStep()
{
    Run(m_physicsStep, Hook::PhysicsStep, "OnPhysicsStep", &Component::OnPhysicsStep);
}

void Hooks::RunFrame()
{
    Run(m_frame, Hook::Frame, "OnFrame", &Component::OnFrame);
}

void Hooks::RunAfterFrame()
{
    Run(m_afterFrame, Hook::AfterFrame, "OnAfterFrame", &Component::OnAfterFrame);
}

void Hooks::Run(ActiveList<Component>& list, Hook hook, const char* name, void (Component::*call)())
{
    list.Retain([&](Component& component) {
        Guarded(component, name, [&] { (component.*call)(); });
        // Asked after the call, so a component that has come to ignore the hook leaves the list,
        // while a throw alone does not remove it.
        return !component.Ignores(hook);
    });
}

template <class Argument>
bool Hooks::Tell(SceneObject& object, Hook hook, const char* name, void (Component::*call)(Argument&),
                 Argument& argument)
{
    // Rests on the order of Hook: values up to CollisionStay count as contacts, so a new pointer
    // hook must come after it.
    const bool isContact = hook <= Hook::CollisionStay;
    if (isContact && object.dueForDestruction())
        return false;

    // By index: a hook may add components.
    bool heard = false;
    // The count is read once: with two components, a third that the first one's hook adds is not
    // told of this event.
    for (std::size_t i = 0, count = object.components().size(); i < count; ++i) {
        Component& component = *object.components()[i];
        // Checked at each component's turn, so one that an earlier hook disabled is skipped.
        if (!component.activeAndEnabled() || component.Ignores(hook))
            continue;
        Guarded(component, name, [&] { (component.*call)(argument); });
        // A hook that threw still counts as heard; one that came to be ignored during the call
        // does not.
        heard |= !component.Ignores(hook);
    }
    return heard;
}

bool Hooks::TriggerEnter(SceneObject& object, Collider& other)
{
    return Tell(object, Hook::TriggerEnter, "OnTriggerEnter", &Component::OnTriggerEnter, other);
}

bool Hooks::TriggerStay(SceneObject& object, Collider& other)
{
    return Tell(object, Hook::TriggerStay, "OnTriggerStay", &Component::OnTriggerStay, other);
}

bool Hooks::TriggerExit(SceneObject& object, Collider& other)
{
    return Tell(object, Hook::TriggerExit, "OnTriggerExit", &Component::OnTriggerExit, other);
}

bool Hooks::CollisionEnter(SceneObject& object, const Collision& collision)
{
    return Tell(object, Hook::CollisionEnter, "OnCollisionEnter", &Component::OnCollisionEnter, collision);
}

bool Hooks::CollisionStay(SceneObject& object, const Collision& collision)
{
    return Tell(object, Hook::CollisionStay, "OnCollisionStay", &Component::OnCollisionStay, collision);
}

bool Hooks::PointerEnter(SceneObject& object, const PointerEvent& event)
{
    return Tell(object, Hook::PointerEnter, "OnPointerEnter", &Component::OnPointerEnter, event);
}

bool Hooks::PointerLeave(SceneObject& object, const PointerEvent& event)
{
    return Tell(object, Hook::PointerLeave, "OnPointerLeave", &Component::OnPointerLeave, event);
}

bool Hooks::PointerDown(SceneObject& object, const PointerEvent& event)
{
    return Tell(object, Hook::PointerDown, "OnPointerDown", &Component::OnPointerDown, event);
}

bool Hooks::PointerDrag(SceneObject& object, const PointerEvent& event)
{
    return Tell(object, Hook::PointerDrag, "OnPointerDrag", &Component::OnPointerDrag, event);
}

bool Hooks::PointerUp(SceneObject& object, const PointerEvent& event)
{
    return Tell(object, Hook::PointerUp, "OnPointerUp", &Component::OnPointerUp, event);
}

bool Hooks::PointerClick(SceneObject& object, const PointerEvent& event)
{
    return Tell(object, Hook::PointerClick, "OnPointerClick", &Component::OnPointerClick, event);
}

// Walks the whole scene instead of a list and does not ask Ignores, so each active and enabled
// component is called.
void Hooks::DrawOutlines(Outlines& outlines)
{
    for (const auto& object : Service<Scene>().objects())
        for (const auto& component : object->components())
            if (component->activeAndEnabled())
                Guarded(*component, "OnDrawOutlines", [&] { component->OnDrawOutlines(outlines); });
}

} // namespace engine
