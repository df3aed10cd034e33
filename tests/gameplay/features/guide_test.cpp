/*
 * Covers the guide's marker and its route on the minimap, the music's cross-fade, the start of the
 * first level and a forced render order. The guide's tests move a body onto the marker and away
 * again, then compare the marker's place at once and the navigator's target a second later. The
 * others load a small scene, make one call or change one value, and step until the effect must
 * show.
 */
#include "engine/audio/audio_source.h"
#include "engine/graphics/renderer.h"
#include "engine/navigation/minimap.h"
#include "gameplay/features/loading_manager.h"
#include "gameplay/features/music_manager.h"
#include "gameplay/features/tutor.h"
#include "gameplay/game/game_loader.h"
#include "support/world_fixture.h"

using namespace VORDANE::Trellwick;

namespace {

class Guide : public WorldTest {
protected:
    // The walker carries the Player tag and the PlayerMarker, and the crate has neither. Both have
    // a collider and a kinematic body, so what differs in the tests is who touched the marker, not
    // whether it was touched.
    Guide()
    {
        // A road along each side of the guide's ground, which the route takes where that is shorter.
        Load(R"([{"template": "ui/Minimap", "set": {".:RoadGraph.roads": [
                    [[-230, -140], [-100, -140], [0, -140], [0, 180], [-100, 180], [-230, 180], [-230, -140]],
                    [[-100, -140], [-100, 180]]]}},
                 {"template": "props/Guide", "set": {".:RouteSetter.navigator": "/Minimap",
                    "Marker:Transform.position": [10, 0, 0]}},
                 {"name": "Walker", "position": [20, 0, -20], "tag": "Player", "components": [
                    {"type": "SphereCollider", "radius": 0.5}, {"type": "RigidBody", "kinematic": true},
                    {"type": "PlayerMarker"}]},
                 {"name": "Crate", "position": [0, 0, -40], "components": [
                    {"type": "BoxCollider"}, {"type": "RigidBody", "kinematic": true}]}])");
        Step();
    }

    static Tutor& tutor() { return Get<Tutor>("/Guide/Marker"); }
    static Vec3 marker() { return tutor().transform().position(); }
    static const RoadGraph::Line& route() { return Get<Navigator>("/Minimap").route(); }

    /// Puts it on the marker, and then back where it was.
    void Visit(std::string_view visitor)
    {
        Transform& body = Get<Transform>(visitor);
        // The old place is kept so that the body leaves the marker again. The next visit is then a
        // fresh entry, and the route still starts from a known point.
        const Vec3 home = body.position();
        body.position(marker());
        Step(2);
        body.position(home);
        Step(2);
    }
};

TEST_F(Guide, HopsThroughItsSixPointsAndTheRouteFollowsASecondLater)
{
    // The places the marker must take, in this order, one for each visit of the walker.
    const Vec3 points[] = {{-9.96f, 2.86f, 102.54f},     {-207.4f, 4.63f, -128.15f}, {-212.8f, 1.98f, 164.9f},
                           {-103.82f, 11.58f, 128.671f}, {-175.84f, 16.85f, 65.84f}, {-92.77f, 15.222f, 128.673f}};
    EXPECT_TRUE(route().empty());
    for (int hop = 0; hop < 6; ++hop) {
        SCOPED_TRACE(hop);
        // The target from before the visit, which is empty at the first hop. It must outlast the
        // visit itself, as the route changes only about a second later.
        const std::optional<Vec3> before = Get<Navigator>("/Minimap").targetPoint();
        Visit("/Walker");
        EXPECT_EQ(marker(), points[hop]);
        // The number is one ahead of the visits made: 2 after the first and 7 after the sixth.
        EXPECT_EQ(tutor().TriggerNumber, hop + 2);
        EXPECT_EQ(Get<Navigator>("/Minimap").targetPoint(), before);

        StepSeconds(1);
        ASSERT_EQ(Get<Navigator>("/Minimap").targetPoint(), points[hop]);
        ASSERT_GE(route().size(), 2u);
        // The map drops the height, so the walker at (20, 0, -20) becomes the point (20, -20)
        // where the route starts.
        EXPECT_EQ(route().front(), Vec2(20, -20));
        EXPECT_EQ(route().back(), OnMap(points[hop]));
    }
    // The far points are reached along the roads.
    EXPECT_GT(route().size(), 2u);
    // At the last point the pin turns red.
    EXPECT_EQ(Get<Renderer>("/Guide/Marker/Pin").color(), k_red);
    // The column of light keeps its own see-through gold.
    EXPECT_LT(Get<Renderer>("/Guide/Marker").color().a, 1);
    EXPECT_NE(Get<Renderer>("/Guide/Marker").color(), k_red);

    // A seventh visit finds no further point, so neither the marker nor its number changes.
    Visit("/Walker");
    EXPECT_EQ(marker(), points[5]);
    EXPECT_EQ(tutor().TriggerNumber, 7);
}

TEST_F(Guide, AnythingElseOnlyRoutesAgain)
{
    // The crate does not move the marker on, but its touch still makes the marker's present place
    // the target.
    Visit("/Crate");
    EXPECT_EQ(marker(), Vec3(10, 0, 0));
    StepSeconds(1);
    EXPECT_EQ(Get<Navigator>("/Minimap").targetPoint(), Vec3(10, 0, 0));
    // Here the straight way is shorter than any road, so the route is just its two ends.
    EXPECT_EQ(route(), (RoadGraph::Line{{20, -20}, {10, 0}}));

    // The route is drawn again as the traveller moves.
    Get<Transform>("/Walker").position({20, 0, -10});
    // One step is enough for the route to start at the walker's new place, with no new touch of
    // the marker.
    Step();
    EXPECT_EQ(route(), (RoadGraph::Line{{20, -10}, {10, 0}}));
}

using Music = WorldTest;

TEST_F(Music, CrossFadesAndSettlesAtHalfVolume)
{
    // Both managers name the same two sources but have different fade times, 2 and 10 seconds, so
    // the speed of the fade tells which one is at work.
    Load(R"([{"name": "First", "components": [{"type": "MusicManager", "audioSource1": "A", "audioSource2": "B",
                "fadeTime": 2}],
              "children": [
                {"name": "A", "components": [{"type": "AudioSource", "clip": "sounds/MusicMenu", "loop": true,
                    "playOnEnable": true}]},
                {"name": "B", "components": [{"type": "AudioSource", "clip": "sounds/MusicMeadow", "loop": true,
                    "volume": 0}]}]},
             {"name": "Second", "components": [{"type": "MusicManager", "audioSource1": "/First/A",
                "audioSource2": "/First/B", "fadeTime": 10}]}])");
    Step();
    const AudioSource& a = Get<AudioSource>("/First/A");
    const AudioSource& b = Get<AudioSource>("/First/B");
    // The scene's first manager fades, with its own time.
    Call("/Second:MusicManager.MusicOn");
    EXPECT_TRUE(b.playing());
    // Halfway through a fade of 2 seconds both sources stand at 0.5. An even fade over 10 seconds
    // would have left the first near 0.9.
    StepSeconds(1);
    EXPECT_NEAR(a.volume, 0.5f, 0.01f);
    EXPECT_NEAR(b.volume, 0.5f, 0.01f);
    StepSeconds(1.1);
    EXPECT_FALSE(a.playing());
    // The end values are compared exactly, so the fade must set them when it is over and not just
    // come close.
    EXPECT_EQ(a.volume, 0);
    EXPECT_TRUE(b.playing());
    EXPECT_EQ(b.volume, 0.5f);

    // This fades back the other way, so the first source has to start playing again after it was
    // stopped.
    Call("/First:MusicManager.MusicNext");
    StepSeconds(2.1);
    EXPECT_TRUE(a.playing());
    EXPECT_FALSE(b.playing());
    EXPECT_EQ(a.volume, 0.5f);
}

using Play = WorldTest;

TEST_F(Play, GoesStraightToTheFirstLevelAndIgnoresASecondPress)
{
    // The level is replaced by a scene of two objects, and finding "Here" shows that it has been
    // loaded.
    ProvideScene("Level0", R"([{"template": "Game"}, {"name": "Here"}])");
    Load(R"([{"template": "Game"}, {"name": "Menu", "components": [{"type": "LoadingManager"}]}])");
    Step();
    Get<LoadingManager>("/Menu").LoadFunc();
    StepSeconds(0.5);
    // The second press comes while the first is still under way, and must not keep the level from
    // loading.
    Get<LoadingManager>("/Menu").LoadFunc();
    ASSERT_TRUE(StepUntil([] { return Find("/Here"); }, 5));
    EXPECT_EQ(GameLoader::instance()->currentScene(), "Level0");
}

using RenderOrder = WorldTest;

TEST_F(RenderOrder, IsForcedEveryFrame)
{
    Load(R"([{"name": "Glass", "components": [{"type": "ShapeRenderer"}, {"type": "Make"}]}])");
    Step();
    Renderer& glass = Get<Renderer>("/Glass");
    EXPECT_EQ(glass.settings().renderQueue, 3002);
    // Another queue is written straight into the material, and a single step must put 3002 back. A
    // value set just once at the start would stay at 2000.
    glass.material().renderQueue = 2000;
    Step();
    EXPECT_EQ(glass.settings().renderQueue, 3002);
}

} // namespace
