#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

/// Owns the world's objects, from adoption to destruction.
class Scene {
public:
    using Objects = std::vector<std::unique_ptr<SceneObject>>;
    using ComponentsByType = std::unordered_map<std::type_index, std::vector<Component*>>;

    /// Takes in finished objects, parents before their children, then runs their creation and enable hooks in order.
    void Adopt(Objects objects);
    /// Gives a component its place in creation order, and lets searches find it.
    void Register(Component& component);

    void DestroyAtEndOfFrame(SceneObject& object);

    // These delete at once, so they are for between hooks only.
    void DestroyDue();
    void DestroyAllButSurvivors();
    void DestroyAll();

    /// In creation order.
    const Objects& objects() const { return m_objects; }
    const ComponentsByType& componentsByType() const { return m_componentsByType; }
    /// A root that the next scene load will leave in place.
    static bool Survives(const SceneObject& object) { return object.m_survivesLoads && !object.transform().parent(); }

private:
    void Retire(SceneObject& object);
    static void Retire(Component& component);
    void DeleteRetired();

    Objects m_objects;
    ComponentsByType m_componentsByType;
    std::vector<SceneObject*> m_dueObjects;
    std::uint64_t m_lastSerial = 0;
};

} // namespace engine
