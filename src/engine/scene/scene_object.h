#pragma once

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A thing in the scene: a name, a transform and the components that make it what it is.
class SceneObject final : public Referable, public Lookups<SceneObject> {
public:
    static void Declare(Declaration<SceneObject>& type);

    /// A new empty root object in the current scene.
    static SceneObject& Create(std::string name = {});

    /// An object outside the scene, in which nothing runs until Scene::Adopt takes it in.
    explicit SceneObject(std::string objectName);

    std::string name;
    std::string tag;
    int layer = 0;
    bool isStatic = false; ///< The author's word that it never moves.

    Transform& transform() const { return *m_transform; }
    /// From the scene's root, as in `/Hero/Skin`.
    std::string path() const;

    /// Its own flag. Setting it runs the hooks of everything that it wakes or puts to sleep.
    bool active() const { return m_active; }
    void active(bool value);
    /// It and everything above it is active.
    bool activeInHierarchy() const { return m_activeInHierarchy; }

    /// It or something above it will be destroyed at the end of this frame.
    bool dueForDestruction() const;

    /// Makes it a root that scene loads leave alone, with all its children.
    void SurviveSceneLoads();

    /// In the order in which they were added, without the transform.
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    /// On an active object, the creation and enable hooks run inside the call.
    Component& AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T& AddComponent()
    {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }

    template <class T>
    T& GetOrAddComponent()
    {
        const Ref<T> present = GetComponent<T>();
        return present ? *present : AddComponent<T>();
    }

private:
    friend class Scene;
    friend class Transform;

    /// Brings `activeInHierarchy` up to date here and below, then runs the hooks that follow from it.
    void RefreshActivity();
    void UpdateActivityFlags(std::vector<Component*>& affected);

    std::unique_ptr<Transform> m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
    bool m_active = true;
    bool m_activeInHierarchy = false;
    bool m_inScene = false;
    bool m_due = false;
    bool m_survivesLoads = false;
};

/// Destroys an object with its children at the end of this frame. An empty reference is ignored.
void Destroy(Ref<SceneObject> object);
/// The same after `delay` seconds of scaled time.
void Destroy(Ref<SceneObject> object, float delay);

} // namespace engine
