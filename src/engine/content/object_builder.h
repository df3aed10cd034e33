#pragma once

#include "engine/content/reader.h"
#include "engine/scene/scene.h"

#include <unordered_map>

namespace engine {

/// Turns the objects of scene and template files into scene objects, without running any of them. All of them are
/// made before any setting is read, so that a path can name an object further down the file.
class ObjectBuilder {
public:
    explicit ObjectBuilder(Loading& loading) : m_loading(loading) {}

    /// `node` must outlive the builder.
    void AddRoot(const Value& node, const std::string& file);
    void AddCopyOf(const Template& original, Ref<Transform> parent, const Reader& asker);

    /// Fills in and checks the settings. The objects are fit to be adopted only if no fault was found.
    Scene::Objects Finish();

private:
    /// A value for one member, which a later "set" may still replace.
    struct Assignment {
        std::string member; ///< It may nest: `playerEvents.OnJump`.
        const Value* value;
        std::string file;
        SceneObject* holder;
        bool fromSet;
    };

    struct Unfilled {
        Component* component;
        std::string file;
        std::vector<Assignment> assignments;
        bool faulty = false;
    };

    struct Overrides {
        const Value::Record* entries;
        std::string file;
        SceneObject* holder;
    };

    SceneObject* AddObject(Transform* parent, const Reader& asker);
    void AddChild(const Value& node, Transform* parent, const std::string& file);
    void Apply(const Value& node, SceneObject& object, const std::string& file);
    void ApplyTemplate(const std::string& name, SceneObject& object, const Reader& asker);
    void AddComponent(const Value& node, SceneObject& object, const std::string& file, const Reader& reader);
    void Override(const Value::Entry& entry, const Overrides& overrides);
    void Fill(Unfilled& unfilled);
    Unfilled& UnfilledFor(Component& component, const std::string& file);
    Reader ReaderFor(Component& component, const std::string& file, SceneObject* holder) const;

    Loading& m_loading;
    Scene::Objects m_objects;
    std::vector<Unfilled> m_unfilled;
    std::unordered_map<const Component*, std::size_t> m_unfilledIndex;
    std::vector<Overrides> m_overrides;
    std::vector<std::string> m_openTemplates;
    int m_depth = 0;
};

} // namespace engine
