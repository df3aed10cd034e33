/*
 * Picks the starting scene from the options and loads it: with none given it follows settings.json
 * in the library's root, a value ending in .json is read as a file, and anything else is taken as
 * a scene's name.
 */
#include "app/first_scene.h"

#include "engine/content/json.h"
#include "engine/content/library.h"
#include "engine/content/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"

using namespace engine;

namespace app {
namespace {

Faults LoadFile(const std::filesystem::path& file)
{
    std::string text;
    if (const std::error_code error = ReadFile(file, text))
        return {"cannot read " + file.string() + ": " + error.message()};
    // The text has to be filed before LoadNow asks for it under the same name: for
    // levels/Test.json that name is Test.
    Service<Library>().Provide(Folder::Scenes, file.stem(), std::move(text), file);
    return Service<SceneLoader>().LoadNow(file.stem());
}

Faults LoadFromSettings(const std::filesystem::path& file)
{
    std::string text, syntaxError;
    if (const std::error_code error = ReadFile(file, text))
        return {"cannot read " + file.string() + ": " + error.message()};
    const std::optional<Value> settings = ParseJson(text, syntaxError);
    if (!settings)
        return {file.string() + ": " + syntaxError};

    const Value* name = settings->Find("firstScene");
    // The number of keys is checked too, so that an extra key beside firstScene is reported and
    // not silently ignored.
    if (!name || !name->AsText() || settings->AsRecord()->size() != 1)
        return {file.string() + ": expected an object with one key, \"firstScene\", that holds a scene's name"};
    return Service<SceneLoader>().LoadNow(*name->AsText());
}

} // namespace

Faults LoadFirstScene(const Options& options)
{
    if (options.scene.empty())
        return LoadFromSettings(Service<Library>().root / "settings.json");
    if (options.scene.ends_with(".json"))
        return LoadFile(options.scene);
    return Service<SceneLoader>().LoadNow(options.scene);
}

} // namespace app
