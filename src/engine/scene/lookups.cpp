/*
 * Finds components by a test function, so that the typed templates in the header share one untyped
 * search. Searches from an object climb its parents or descend its children. Scene-wide ones read
 * the scene's own lists and return only what is on objects active in the hierarchy.
 */
#include "engine/scene/lookups.h"

#include "engine/scene/scene.h"

#include <algorithm>

namespace engine {
namespace detail {

Component* FindOnSelf(SceneObject& object, ComponentTest test)
{
    for (const auto& component : object.components())
        if (test(*component))
            return component.get();
    return nullptr;
}

Component* FindInParents(SceneObject& object, ComponentTest test)
{
    for (Transform* link = &object.transform(); link; link = link->parent())
        if (Component* found = FindOnSelf(link->object(), test))
            return found;
    return nullptr;
}

// Depth first, the object's own components before its children's. The start object's activity is
// not checked, and skipping an inactive child skips all below it.
void CollectInChildren(SceneObject& object, ComponentTest test, Inactive inactive, std::vector<Component*>& found)
{
    for (const auto& component : object.components())
        if (test(*component))
            found.push_back(component.get());
    for (Transform* child : object.transform().children())
        if (inactive == Inactive::Include || child->object().active())
            CollectInChildren(child->object(), test, inactive, found);
}

Component* FindInScene(ComponentTest test)
{
    const std::vector<Component*> all = CollectInScene(test);
    return all.empty() ? nullptr : all.front();
}

std::vector<Component*> CollectInScene(ComponentTest test)
{
    std::vector<Component*> found;
    for (const auto& [type, components] : Service<Scene>().componentsByType()) {
        // A list holds one exact type, so testing its first component answers for all.
        if (components.empty() || !test(*components.front()))
            continue;
        for (Component* component : components)
            if (component->object().activeInHierarchy())
                found.push_back(component);
    }
    // Matches may come from the lists of several derived types, so only sorting puts the oldest
    // first.
    std::ranges::sort(found, {}, &Component::serial);
    return found;
}

} // namespace detail

Ref<SceneObject> FindObject(std::string_view name)
{
    for (const auto& object : Service<Scene>().objects())
        if (object->activeInHierarchy() && object->name == name)
            return *object;
    return nullptr;
}

} // namespace engine
