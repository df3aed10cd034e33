#pragma once

#include "engine/scene/ref.h"

#include <string_view>
#include <vector>

namespace engine {

class Component;
class SceneObject;

enum class Inactive { Skip, Include };

namespace detail {

using ComponentTest = bool (*)(const Component&);

template <class T>
bool Is(const Component& component)
{
    return dynamic_cast<const T*>(&component) != nullptr;
}

Component* FindOnSelf(SceneObject& object, ComponentTest test);
Component* FindInParents(SceneObject& object, ComponentTest test);
void CollectInChildren(SceneObject& object, ComponentTest test, Inactive inactive, std::vector<Component*>& found);
Component* FindInScene(ComponentTest test);
std::vector<Component*> CollectInScene(ComponentTest test);

template <class T>
std::vector<Ref<T>> RefsTo(const std::vector<Component*>& components)
{
    std::vector<Ref<T>> refs;
    for (Component* component : components)
        refs.emplace_back(static_cast<T*>(component));
    return refs;
}

} // namespace detail

/// The component look-ups that objects and components both offer. They find disabled components too, and those whose
/// creation hook has yet to run. Parents and children begin with the object itself.
template <class Self>
class Lookups {
public:
    template <class T>
    Ref<T> GetComponent() const
    {
        return static_cast<T*>(detail::FindOnSelf(start(), detail::Is<T>));
    }

    template <class T>
    Ref<T> GetComponentInParent() const
    {
        return static_cast<T*>(detail::FindInParents(start(), detail::Is<T>));
    }

    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const
    {
        const std::vector<Ref<T>> all = GetComponentsInChildren<T>(inactive);
        return all.empty() ? Ref<T>() : all.front();
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const
    {
        std::vector<Component*> found;
        detail::CollectInChildren(start(), detail::Is<T>, inactive, found);
        return detail::RefsTo<T>(found);
    }

private:
    SceneObject& start() const { return static_cast<const Self&>(*this).transform().object(); }
};

/// The oldest `T` on an active object.
template <class T>
Ref<T> FindComponent()
{
    return static_cast<T*>(detail::FindInScene(detail::Is<T>));
}

/// Every `T` on an active object, oldest first.
template <class T>
std::vector<Ref<T>> FindComponents()
{
    return detail::RefsTo<T>(detail::CollectInScene(detail::Is<T>));
}

/// The oldest active object of that name.
Ref<SceneObject> FindObject(std::string_view name);

} // namespace engine
