/*
 * Replaces the running scene with one from a file. Load queues a request, and Advance, called at
 * each SceneChange stage, takes the front one through two steps, of which the second is LoadNow.
 * LoadNow builds the whole scene beside the running one and swaps them only if there were no
 * faults.
 */
#include "engine/content/scene_loader.h"

#include "engine/content/library.h"
#include "engine/content/object_builder.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

/// Makes the scene's own assets, which can then be named. They are read later, when the objects can be named too.
std::vector<std::function<void()>> AddAssets(const Value::Record& records, const std::string& file, Loading& loading)
{
    std::vector<std::function<void()>> reads;
    for (const auto& [name, record] : records) {
        const Reader reader(loading, fmt::format("{}: assets.{}", file, name));
        // The record is captured by reference and lives in the library's document. The reader is
        // local to the loop and must be copied.
        if (Asset* asset = AddAsset(*loading.sceneAssets, name, record, reader))
            reads.emplace_back([asset, &record = record, reader] { ReadAsset(*asset, record, reader); });
    }
    return reads;
}

/// Builds and drops a copy of every template that the scene may copy later, so that their faults show now.
void CheckTemplates(Loading& loading)
{
    std::set<std::string> checked;
    // Building a copy may name further templates, so this repeats until none is new. If A names B,
    // the first round checks A, and the second finds 1 of 2 checked and takes B. The inner loop
    // walks a copy of the set, as the set may grow meanwhile.
    while (checked.size() < loading.templatesNamed.size()) {
        for (const std::string& name : std::set(loading.templatesNamed)) {
            if (checked.insert(name).second) {
                ObjectBuilder builder(loading);
                builder.AddCopyOf({name}, nullptr, Reader(loading, "template"));
                builder.Finish();
            }
        }
    }
}

Scene::Objects Build(const Library::Document& document, Loading& loading)
{
    const Reader reader(loading, document.label + ": scene");
    if (!document.value.AsRecord()) {
        reader.Expected("an object with \"objects\"", document.value);
        return {};
    }

    ObjectBuilder builder(loading);
    std::vector<std::function<void()>> assetReads;
    for (const auto& [key, value] : *document.value.AsRecord()) {
        if (key == "objects" && value.AsList()) {
            for (const Value& node : *value.AsList())
                builder.AddRoot(node, document.label);
        } else if (key == "assets" && value.AsRecord()) {
            assetReads = AddAssets(*value.AsRecord(), document.label, loading);
        } else {
            reader.Inside(key).Expected("only \"objects\", a list, and \"assets\", an object", value);
        }
    }
    // By now all roots and assets exist, whichever key came first in the file, so assets can name
    // objects and each other.
    for (const auto& read : assetReads)
        read();

    Scene::Objects objects = builder.Finish();
    // Comes after Finish, because only reading the settings shows which templates the scene names.
    CheckTemplates(loading);
    return objects;
}

/// A template's fault is found again in each of its copies.
Faults WithoutRepeats(Faults faults)
{
    std::set<std::string> seen;
    std::erase_if(faults, [&](const std::string& fault) { return !seen.insert(fault).second; });
    return faults;
}

} // namespace

SceneLoader::SceneLoader()
{
    // The callback keeps `this`, so the loader must not move or go away while it can still be
    // called.
    World::Current().OnStage(Stage::SceneChange, [this] { Advance(); });
}

std::shared_ptr<const SceneLoad> SceneLoader::Load(std::string name)
{
    return m_queue.emplace_back(std::make_shared<SceneLoad>(SceneLoad{std::move(name)}));
}

Faults SceneLoader::LoadNow(const std::string& name)
{
    Library& library = Service<Library>();
    Assets assets;
    Loading loading;
    loading.sceneAssets = &assets;

    const Library::Document* document = library.Open(Folder::Scenes, name, Reader(loading, "scene \"" + name + "\""));
    Scene::Objects objects = document ? Build(*document, loading) : Scene::Objects();
    // Nothing of the running scene has been touched up to here.
    if (!loading.faults.empty())
        return WithoutRepeats(loading.faults);

    // The old objects go before the assets they may use, and the new assets and name are in place
    // before the new objects are adopted. Moving the map leaves the assets where they are, so
    // pointers to them stay good.
    Service<Scene>().DestroyAllButSurvivors();
    library.sceneAssets = std::move(assets);
    m_activeName = name;
    Service<Scene>().Adopt(std::move(objects));
    return {};
}

void SceneLoader::Advance()
{
    if (m_queue.empty())
        return;

    // One frame parses the file and the next builds the scene. The second reports what goes wrong in either.
    const std::shared_ptr<SceneLoad> load = m_queue.front();
    if (load->progress == 0) {
        Loading unheard;
        Service<Library>().Open(Folder::Scenes, load->name, Reader(unheard, ""));
        load->progress = 0.5f;
        return;
    }

    // `load` shares ownership, so the request outlives its removal from the queue.
    m_queue.pop_front();
    for (const std::string& fault : LoadNow(load->name)) {
        LogError("{}", fault);
        load->failed = true;
    }
    load->progress = 1;
    load->done = true;
}

} // namespace engine
