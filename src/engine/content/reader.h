#pragma once

#include "engine/content/asset.h"
#include "engine/content/template.h"
#include "engine/content/type_info.h"

#include <set>

namespace engine {

using Faults = std::vector<std::string>;
using Assets = std::map<std::string, std::unique_ptr<Asset>, std::less<>>;

/// One go at reading content: a scene, a copy of a template, a replay's entry.
struct Loading {
    Loading() = default;
    ~Loading();
    Loading(const Loading&) = delete;
    Loading& operator=(const Loading&) = delete;

    Faults faults;

    /// The next scene's, while one is being read. Without them, paths and names refer to the running scene.
    Assets* sceneAssets = nullptr;
    std::vector<SceneObject*> newRoots;

    std::set<std::string> templatesNamed;
    /// Assets first read from their files meanwhile. After a fault they are forgotten, as some may be half read.
    std::vector<std::string> newFileAssets;
};

/// A place in the content being read. It reports faults as belonging there, and finds what is named from there.
class Reader {
public:
    /// `holder` is the object at which relative paths begin.
    Reader(Loading& loading, std::string where, SceneObject* holder = nullptr);

    Reader Inside(std::string_view key) const;
    Reader Item(std::size_t index) const;

    void Fault(std::string_view message) const;
    /// Reports that `found` is not what belongs here, as in: expected a number, found "far".
    void Expected(std::string_view what, const Value& found) const;

    /// Null when the path names nothing, which is not reported.
    SceneObject* FindObject(std::string_view path) const;
    /// Null, and reported, when there is no such asset.
    Asset* FindAsset(const std::string& name, bool mayBeMissing = false) const;

    /// Reads the keys of a record into the settings of those names, all but `skippedKey`.
    void ReadSettings(Instance instance, const Value& record, std::string_view skippedKey = {}) const;
    void ReadMember(BoundMember target, const Value& value) const;
    /// Reports required settings that are empty, and runs the type's own checks.
    void Check(Instance instance) const;

    Loading& loading() const { return *m_loading; }
    const std::string& where() const { return m_where; }
    SceneObject* holder() const { return m_holder; }

    /// An asset file outlives scenes, so it cannot name their objects or assets.
    static Reader ForAssetFile(Loading& loading, std::string where);

private:
    SceneObject* FindRoot(std::string_view name) const;

    Loading* m_loading;
    std::string m_where;
    SceneObject* m_holder;
    bool m_seesScene = true;
};

} // namespace engine
