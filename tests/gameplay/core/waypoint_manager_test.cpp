/*
 * Walks a WaypointManager along up to three named points and checks the order of visits in each
 * mode, then how the wait between points treats repeated and interrupted calls to Next. LoadPath
 * builds the scene from a fragment of settings, and path() looks the component up again at each
 * use, so no reference is kept from one load to the next.
 */
#include "gameplay/core/waypoint_manager.h"
#include "support/world_fixture.h"

using namespace VORDANE::Trellwick;

namespace {

class Waypoints : public WorldTest {
protected:
    // The doubled braces are fmt's escapes for literal ones. The settings land inside the
    // component's JSON object, so they must be bare members without braces of their own.
    void LoadPath(std::string_view settings)
    {
        Load(fmt::format(R"([{{"name": "A"}}, {{"name": "B"}}, {{"name": "C"}},
                             {{"name": "Path", "components": [{{"type": "WaypointManager", {}}}]}}])",
                         settings));
        Step();
    }

    static WaypointManager& path() { return Get<WaypointManager>("/Path"); }
};

TEST_F(Waypoints, EachModeVisitsThemInItsOwnOrder)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("mode": "Loop", "waypoints": ["/A", "/B", "/C"])", "ABCABCA"},
        {R"("mode": "PingPong", "waypoints": ["/A", "/B", "/C"])", "ABCBABC"},
        {R"("mode": "Once", "waypoints": ["/A", "/B", "/C"])", "ABCCCCC"},
        {R"("mode": "PingPong", "waypoints": ["/A", "/B"])", "ABABABA"},
        {R"("mode": "PingPong", "waypoints": ["/A"])", "AAAAAAA"},
    };
    for (const auto& [settings, expected] : cases) {
        LoadPath(settings);
        std::string visited;
        // The current point is noted before Next is called, so the first letter is the starting
        // point.
        while (visited.size() < expected.size()) {
            visited += path().current()->object().name;
            path().Next();
            Step();
        }
        EXPECT_EQ(visited, expected) << settings;
    }
}

TEST_F(Waypoints, AskingThroughoutTheWaitMovesOnOnce)
{
    LoadPath(R"("waitTime": 0.5, "waypoints": ["/A", "/B", "/C"])");
    // These 25 frames must end within the 0.5 second wait, or the index would already have moved.
    for (int frame = 0; frame < 25; ++frame) {
        path().Next();
        Step();
    }
    EXPECT_EQ(path().index(), 0);

    StepSeconds(1);
    // An index of 1 rather than 2 shows that the 25 requests counted as one.
    EXPECT_EQ(path().index(), 1);
    EXPECT_EQ(path().previous()->object().name, "A");
}

TEST_F(Waypoints, DeactivationDuringTheWaitDoesNotStrandThePath)
{
    LoadPath(R"("waitTime": 0.5, "waypoints": ["/A", "/B"])");
    path().Next();
    // Switching the object off cuts the running wait short, and the later Next must still be able
    // to start a new one.
    path().object().active(false);
    path().object().active(true);
    path().Next();
    StepSeconds(0.6);
    EXPECT_EQ(path().index(), 1);
}

} // namespace
