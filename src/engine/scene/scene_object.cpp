/*
 * Keeps an object's active state in step with its own flag, its parents and its place in the
 * scene, and hands creation and destruction on to the scene. A change of flag or parent first
 * recomputes the stored state down the branch, collecting the components concerned, and then runs
 * their hooks. Destruction is only asked for here; the object lives on until the end of the frame.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace engine {

SceneObject& SceneObject::Create(std::string name)
{
    Scene::Objects objects;
    SceneObject& object = *objects.emplace_back(std::make_unique<SceneObject>(std::move(name)));
    Service<Scene>().Adopt(std::move(objects));
    return object;
}

SceneObject::SceneObject(std::string objectName)
    : name(std::move(objectName)), m_transform(std::make_unique<Transform>())
{
    m_transform->m_object = this;
    m_transform->m_transform = m_transform.get();
}

std::string SceneObject::path() const
{
    const Ref<Transform> parent = m_transform->parent();
    return (parent ? parent->object().path() : "") + "/" + name;
}

void SceneObject::active(bool value)
{
    if (std::exchange(m_active, value) != value)
        RefreshActivity();
}

bool SceneObject::dueForDestruction() const
{
    const Transform* parent = m_transform->parent();
    return m_due || (parent && parent->object().dueForDestruction());
}

void SceneObject::SurviveSceneLoads()
{
    // Only a root can survive, so it leaves its parent first, keeping its world pose.
    m_transform->SetParent(nullptr);
    m_survivesLoads = true;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component)
{
    Component& added = *m_components.emplace_back(std::move(component));
    added.m_object = this;
    added.m_transform = m_transform.get();
    added.OnAttach();
    // Outside the scene only OnAttach runs; the other hooks wait for Scene::Adopt.
    if (m_inScene) {
        Service<Scene>().Register(added);
        added.RunLifecycleHooks();
    }
    return added;
}

void SceneObject::RefreshActivity()
{
    // Flags first, so that the first hook already sees the whole branch as it will be.
    std::vector<Component*> affected;
    UpdateActivityFlags(affected);
    for (Component* component : affected)
        component->RunLifecycleHooks();
}

void SceneObject::UpdateActivityFlags(std::vector<Component*>& affected)
{
    const Transform* parent = m_transform->parent();
    const bool active = m_inScene && m_active && (!parent || parent->object().m_activeInHierarchy);
    // Where the stored state stays the same, nothing below can change either: setting the flag of
    // an object under an inactive parent ends here and runs no hook.
    if (std::exchange(m_activeInHierarchy, active) == active)
        return;

    for (const auto& component : m_components) {
        if (!active)
            component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (Transform* child : m_transform->children())
        child->object().UpdateActivityFlags(affected);
}

void Destroy(Ref<SceneObject> object)
{
    if (object)
        Service<Scene>().DestroyAtEndOfFrame(*object);
}

void Destroy(Ref<SceneObject> object, float delay)
{
    // The transform owns the call, so it lapses if the object goes first. A delay of 0 or less
    // means the end of this frame.
    if (object && delay > 0)
        Service<Scheduler>().After(delay, object->transform(), [object] { Destroy(object); });
    else
        Destroy(object);
}

} // namespace engine
