/*
 * Feeds text to the replay reader and, if it is accepted, plays it over a small room for a few
 * frames. What a replay does there isn't checked: the target looks for crashes and failed checks
 * on the way. The replay is loaded before the scene, so it is in place from the first frame.
 */
#include "engine/content/library.h"
#include "engine/content/scene_loader.h"
#include "engine/replay/replay.h"
#include "fuzz/fuzz_target.h"

using namespace engine;
using namespace fuzz;

namespace {

// The seeds address these objects by path, as in /Menu/Go, so names must change in both. The
// floor's top is at -0.5 + 1 / 2 = 0.
constexpr const char* k_scene = R"({"objects": [
    {"name": "Hero", "template": "Hero", "position": [0, 1.01, 0]},
    {"name": "Crate", "template": "props/Crate", "position": [0, 0.5, 2]},
    {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
    {"name": "Menu", "components": [{"type": "Canvas"}], "children": [{"name": "Go", "template": "ui/Button"}]}]})";

} // namespace

std::vector<std::string> fuzz::Seeds()
{
    return {
        R"([{"frame": 1, "action": "Movement", "value": [0, 1]}, {"frame": 2, "action": "Jump", "value": 1}])",
        R"([{"frame": 1, "key": "Space", "down": true}, {"frame": 2, "axis": "Vertical", "value": -1}])",
        R"([{"frame": 1, "pointer": [640, 360], "button": 0, "down": true}, {"frame": 2, "pointer": [9, 9]}])",
        R"([{"frame": 2, "call": "/Hero:Health.Increase", "with": 1}, {"frame": 3, "call": "/Menu/Go:Button.Click"}])",
        R"([{"frame": 2, "set": "/Hero:Transform.position", "value": [0, 5, 0]},
            {"frame": 2, "set": "/Crate:RigidBody.velocity", "value": [0, 0, -9]},
            {"frame": 3, "set": "/Crate.active", "value": false}])",
    };
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ScratchFolder folder;
    GameWorld world(folder);
    // Load returns an error text, and a refused replay is a sound outcome.
    if (!Service<Replay>().Load(AsText(data, size), "replay").empty())
        return 0;

    Service<Library>().Provide(Folder::Scenes, "Room", k_scene);
    Require(Service<SceneLoader>().LoadNow("Room").empty());
    // One frame more than the highest number in the seeds, which is 3.
    world.StepFrames(4);
    return 0;
}
