#include "engine/content/describe.h"
#include "engine/content/json.h"
#include "engine/content/library.h"
#include "engine/content/scene_loader.h"
#include "fuzz/fuzz_target.h"

using namespace engine;
using namespace fuzz;

namespace {

/// The scene that makes use of a content file: the file itself, or one with it as a template or an asset.
std::string SceneFor(const std::string& text)
{
    std::string error;
    const std::optional<Value> file = ParseJson(text, error);
    if (!file || file->Find("objects"))
        return text;
    if (file->Find("type"))
        return ToJson(Value::Record{{"assets", Value::Record{{"Fuzzed", *file}}}});
    Service<Library>().Provide(Folder::Templates, "Fuzzed", text);
    return R"({"objects": [{"template": "Fuzzed"}]})";
}

} // namespace

/// The game's own files, and every type with all its settings written out.
std::vector<std::string> fuzz::Seeds()
{
    std::vector<std::string> seeds = FilesIn("content");

    const World world;
    const Value types = DescribeTypes();
    for (const auto& [name, type] : *types.AsRecord()) {
        Value::Record settings{{"type", name}};
        for (const auto& [field, about] : *type.Find("fields")->AsRecord())
            settings.push_back({field, *about.Find("default")});
        const Value collider = Value::Record{{"type", "BoxCollider"}};
        const bool isComponent = type.Find("fields")->Find("enabled");
        seeds.push_back(
            ToJson(isComponent ? Value::Record{{"components", Value::List{collider, settings}}} : settings));
    }
    return seeds;
}

/// Content is refused, or it runs.
int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ScratchFolder folder;
    GameWorld world(folder);
    Service<Library>().Provide(Folder::Scenes, "Fuzzed", SceneFor(std::string(AsText(data, size))));
    if (Service<SceneLoader>().LoadNow("Fuzzed").empty()) {
        world.StepFrames(3);
        return 0;
    }
    // Bad syntax is kept out of the corpus, where it would crowd out what gets past the parser.
    std::string error;
    return ParseJson(AsText(data, size), error) ? 0 : -1;
}
