/*
 * Checks what the minimap centres on and what it draws, by loading a scene, stepping it and
 * reading the map's public state. The first test is one running story: each switch between marker
 * and boat starts from the state the previous one left, so its blocks can't be reordered. The
 * second goes through the game's own scenes and matches their mission triggers against the map's
 * shapes.
 */
#include "gameplay/boat/boat_minimap.h"
#include "gameplay/features/mission_trigger.h"
#include "support/world_fixture.h"

namespace {

using MinimapTest = WorldTest;

TEST_F(MinimapTest, FollowsTheMarkerOrTheBoatAndRestsWhileHidden)
{
    Load(R"([
        { "template": "ui/Minimap",
          "set": { "Map:BoatMinimap.Player2": "/Boat", ".:Navigator.targetPoint": [0, 0, 90] } },
        { "name": "Walker", "position": [1, 0, 2], "components": [{ "type": "PlayerMarker" }] },
        { "name": "Boat", "position": [30, 0, 40], "rotation": [0, 90, 0] }])");
    BoatMinimap& map = Get<BoatMinimap>("/Minimap/Map");
    Step();
    EXPECT_EQ(map.center(), Vec2(1, 2));

    map.BoatTrue();
    Step();
    EXPECT_EQ(map.center(), Vec2(30, 40));
    EXPECT_NEAR(map.heading(), 90, 0.01f);
    // World x and z become the map's x and y, so the target (0, 0, 90) ends the route at (0, 90).
    EXPECT_EQ(map.navigator->route(), (RoadGraph::Line{{30, 40}, {0, 90}}));

    map.BoatFalse();
    map.hidden = true;
    Step();
    // The marker is due again, but a hidden map keeps its last centre until it is shown.
    EXPECT_EQ(map.center(), Vec2(30, 40));
    map.hidden = false;
    Step();
    EXPECT_EQ(map.center(), Vec2(1, 2));

    map.BoatTrue();
    Destroy(Find("/Boat"));
    Step(2);
    EXPECT_FALSE(map.tracked);
}

// Seen from the pier, a ring is only an arc at the screen's edge: the map shows each one, in its own yellow, as a mark
// on the water rather than an island.
TEST_F(MinimapTest, MarksEveryMissionRingOnTheWater)
{
    for (const char* scene : {"BoatBay", "Level0"}) {
        Restart();
        LoadNamed(scene);
        const BoatMinimap& map = Get<BoatMinimap>("/Minimap/Map");
        for (const Ref<MissionTrigger>& zone : FindComponents<MissionTrigger>()) {
            const Vec3 center = zone->transform().position();
            const auto mark = std::ranges::find_if(
                map.land, [&](const MapShape& shape) { return Distance(shape.center, Vec2(center.x, center.z)) < 1; });
            ASSERT_NE(mark, map.land.end()) << scene << " " << zone->object().path();
            EXPECT_FALSE(mark->coast);
            EXPECT_EQ(mark->size, Vec2(40));
            EXPECT_GT(mark->color.r, 0.9f);
        }
    }
}

} // namespace
