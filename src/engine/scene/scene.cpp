/*
 * Holds the scene's objects from adoption to deletion and indexes their components by type. Adopt
 * numbers and registers a whole batch before it runs hooks. Destruction takes two steps: requests
 * are queued, then DestroyDue deactivates and retires the queued objects, running their hooks, and
 * deletes them only once the queue stays empty.
 */
#include "engine/scene/scene.h"

#include "engine/scene/hooks.h"

namespace engine {

void Scene::Adopt(Objects objects)
{
    for (const auto& object : objects) {
        object->m_inScene = true;
        object->transform().m_serial = ++m_lastSerial;
        for (const auto& component : object->components())
            Register(*component);
    }

    std::vector<Component*> woken;
    for (auto& object : objects) {
        object->UpdateActivityFlags(woken);
        m_objects.push_back(std::move(object));
    }
    // Hooks run last, when the whole batch is registered and listed, so they can find one
    // another's objects.
    for (Component* component : woken)
        component->RunLifecycleHooks();
}

void Scene::Register(Component& component)
{
    component.m_serial = ++m_lastSerial;
    m_componentsByType[typeid(component)].push_back(&component);
}

void Scene::DestroyAtEndOfFrame(SceneObject& object)
{
    if (!std::exchange(object.m_due, true))
        m_dueObjects.push_back(&object);
}

void Scene::DestroyDue()
{
    if (m_dueObjects.empty())
        return;

    // The hooks that run here may destroy more. Nothing is deleted until all of them have run.
    while (!m_dueObjects.empty()) {
        // Taking the queue leaves it empty for requests made by hooks, which the next round
        // handles.
        const std::vector<SceneObject*> objects = std::exchange(m_dueObjects, {});
        for (SceneObject* object : objects)
            object->active(false);
        for (SceneObject* object : objects)
            Retire(*object);
    }
    DeleteRetired();
}

void Scene::DestroyAllButSurvivors()
{
    for (const auto& object : m_objects)
        if (!object->transform().parent() && !Survives(*object))
            DestroyAtEndOfFrame(*object);
    DestroyDue();
}

void Scene::DestroyAll()
{
    // Hooks may add objects while others are destroyed, so this repeats until none are left.
    while (!m_objects.empty()) {
        for (const auto& object : m_objects)
            object->m_survivesLoads = false;
        DestroyAllButSurvivors();
    }
}

void Scene::Retire(SceneObject& object)
{
    object.m_due = true;
    object.m_inScene = false;
    // The size is read at each step, so a component that a hook adds meanwhile is retired as well.
    for (std::size_t i = 0; i < object.components().size(); ++i)
        Retire(*object.components()[i]);
    // Loops over a copy, since hooks may change the list of children.
    for (Transform* child : std::vector(object.transform().children()))
        Retire(child->object());
}

void Scene::Retire(Component& component)
{
    // An object can be queued itself and also be reached through its parent; the flag keeps its
    // hooks from running twice.
    if (std::exchange(component.m_destroyed, true))
        return;
    component.RunLifecycleHooks();
    if (component.m_phase != Component::Phase::Waiting)
        Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
}

void Scene::DeleteRetired()
{
    const auto retired = [](const auto& component) { return component->m_destroyed; };
    // The index holds plain pointers, so they must go before the objects that own the components.
    for (auto& [type, components] : m_componentsByType)
        std::erase_if(components, retired);

    // Oldest first: parents then go before their children, who are spared a search of their siblings.
    for (auto& object : m_objects)
        if (!object->m_inScene)
            object.reset();
    std::erase(m_objects, nullptr);
}

} // namespace engine
