/*
 * Builds the world that the tests run in, loads scenes into it and steps it by hand. Scenes given
 * as JSON are provided to the Library under a name and then loaded by SceneLoader like any other.
 * Faults in loading become exceptions, while logged errors gather until a test takes them or the
 * destructor fails it.
 */
#include "support/world_fixture.h"

#include "engine/content/address.h"
#include "engine/content/json.h"
#include "engine/content/library.h"
#include "engine/content/scene_loader.h"
#include "engine/content/wiring.h"
#include "engine/storage/files.h"

#include <cstdlib>

using namespace engine;

namespace {

std::filesystem::path MakeTemporaryFolder()
{
    // mkdtemp writes the folder's real name over the X's, so it needs a buffer that it may change.
    std::string path = std::filesystem::temp_directory_path() / "trellwick-test-XXXXXX";
    return mkdtemp(path.data());
}

void ThrowIfAny(const Faults& faults)
{
    // Gathers all the faults first, so that one failure shows the whole list.
    std::string all;
    for (const std::string& fault : faults)
        all += "\n" + fault;
    if (!faults.empty())
        throw std::runtime_error(all);
}

} // namespace

// The log listener is set up before the first world, so it also hears what is logged while that
// world begins.
WorldTest::WorldTest()
    : dataFolder(MakeTemporaryFolder()), m_log([this](Severity severity, const std::string& message) {
          if (severity != Severity::Info)
              (severity == Severity::Error ? m_errors : m_warnings).push_back(message);
      })
{
    Restart();
}

WorldTest::~WorldTest()
{
    // The world goes first: errors that it logs while ending still count below, and the folder is
    // removed only once the world is gone.
    m_world.reset();
    EXPECT_THAT(m_errors, testing::IsEmpty());
    std::filesystem::remove_all(dataFolder);
}

void WorldTest::Restart(std::uint64_t seed)
{
    // Ends the old world before the new one is built. The paths below are then set anew, before
    // any scene is loaded.
    m_world.emplace(seed);
    Service<Library>().root = TRELLWICK_SOURCE_DIR "/content";
    Service<DataFolder>().path = dataFolder;
}

void WorldTest::Load(const std::string& json)
{
    ThrowIfAny(TryLoad(json));
}

Faults WorldTest::TryLoad(const std::string& json)
{
    ProvideScene("Test", json);
    return Service<SceneLoader>().LoadNow("Test");
}

void WorldTest::LoadNamed(const std::string& name)
{
    ThrowIfAny(Service<SceneLoader>().LoadNow(name));
}

void WorldTest::ProvideScene(const std::string& name, const std::string& json)
{
    // "[{...}]" has its bracket first and is wrapped as {"objects": [{...}]}. "{...}" stays as it
    // is. In "[]" no brace is found, which counts as the largest position, so it is wrapped too.
    const bool isList = json.find('[') < json.find('{');
    Service<Library>().Provide(Folder::Scenes, name, isList ? R"({"objects": )" + json + "}" : json);
}

void WorldTest::ProvideTemplate(const std::string& name, const std::string& json)
{
    Service<Library>().Provide(Folder::Templates, name, json);
}

Ref<SceneObject> WorldTest::Find(std::string_view path)
{
    // Faults gathered here are dropped, so a path that leads nowhere gives just an empty Ref.
    Loading loading;
    return Reader(loading, "").FindObject(path);
}

std::string WorldTest::Watched(std::string_view address)
{
    return ToJson(Watch(address));
}

void WorldTest::Call(std::string_view address, const std::string& withJson)
{
    std::string error;
    const std::optional<Value> with = ParseJson(withJson, error);
    Loading loading;
    const auto listener = BindCall(address, with ? &*with : nullptr, nullptr, Reader(loading, "Call"));
    // Thrown before the listener is used, so a bad address ends the call here.
    ThrowIfAny(loading.faults);
    listener->call(nullptr);
}

void WorldTest::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        m_world->Step(1 / fps);
}

bool WorldTest::StepUntil(const std::function<bool()>& done, double maxSeconds)
{
    // `done` is asked before each frame, so nothing is stepped if it already holds. The default of
    // 10 s allows 600 frames at 60 fps.
    for (int frame = 0; frame < maxSeconds * fps && !done(); ++frame)
        Step();
    return done();
}
