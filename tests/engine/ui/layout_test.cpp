/*
 * Loads small scenes from JSON text and checks where their widgets land, so the expected numbers
 * spell out the rules of anchors, pivots, stretch, scale and scrolling. Corners measures a widget
 * as left, bottom, right and top in pixels, with the origin at the lower left of the screen. The
 * numbers assume 1280 x 720 unless a test sets another size. After a test changes a size, a pose
 * or a scroll position it measures again without stepping a frame, so a placement that lagged
 * behind would fail.
 */
#include "engine/ui/layout.h"

#include "engine/scene/screen.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

struct LayoutTest : WorldTest {
    void LoadCanvas(const std::string& children)
    {
        // The children go in as bare JSON objects, separated by commas if there are several. The
        // tail closes their list, the canvas and the list of roots.
        Load(R"([{"name": "UI", "components": [{"type": "Canvas"}], "children": [)" + children + "]}]");
    }

    static Vec4 Corners(std::string_view path)
    {
        // The path must name an object that exists, since the result of Find is dereferenced
        // unchecked.
        const Region bounds = PlacementOf(*Find(path)).bounds();
        return {bounds.min, bounds.max};
    }
};

TEST_F(LayoutTest, AWidgetLiesWhereItsRectangleAndTransformSay)
{
    struct Case {
        const char* transform;
        const char* component;
        Vec4 corners;
    };
    // An image is 100 x 100 by default and sits in the middle, so it spans 640 ± 50 and 360 ± 50.
    // The pivot doesn't shift a widget, it is the point that stays put: at twice the width, a left
    // pivot keeps the edge at 590 and moves the right one to 790. Turned by 90 degrees, the 200 x
    // 20 bar pivots about (540, 360) and rises from there to 560. Stretched, the width is 1280
    // less a margin of 40 on either side.
    const Case cases[] = {
        {R"("position": [0, 0, 0])", R"("type": "Image")", {590, 310, 690, 410}},
        {R"("position": [0, 0, 0])", R"("type": "WidgetGroup")", {0, 0, 1280, 720}},
        {R"("position": [20, -10, 0])", R"("type": "Rectangle", "anchor": "TopLeft")", {20, 610, 120, 710}},
        {R"("scale": [2, 1, 1])", R"("type": "Rectangle", "pivot": "Left")", {590, 310, 790, 410}},
        {R"("rotation": [0, 0, 90])",
         R"("type": "Rectangle", "size": [200, 20], "pivot": "Left")",
         {530, 360, 550, 560}},
        {R"("position": [0, 0, 0])",
         R"("type": "Rectangle", "anchor": "Bottom", "stretch": [1, 0], "margin": [40, 0])",
         {40, 0, 1240, 100}},
    };
    for (const Case& each : cases) {
        // Doubled braces are literal ones to fmt, so the component's settings arrive wrapped in an
        // object of their own.
        LoadCanvas(fmt::format(R"({{"name": "W", {}, "components": [{{{}}}]}})", each.transform, each.component));
        EXPECT_THAT(Corners("/UI/W"), IsWithin(each.corners, 0.01f)) << each.component;
    }
}

TEST_F(LayoutTest, AWindowScalesWidgetsByItsSmallerSideAndKeepsThemInTheirCorners)
{
    LoadCanvas(
        R"({"name": "W", "position": [-20, 20, 0], "components": [{"type": "Rectangle", "anchor": "BottomRight"}],
                   "children": [{"name": "Knob", "components": [{"type": "Image"}]}]})");
    // A unit is a pixel at 1280 x 720, and the smaller side decides elsewhere: narrow, tall or wide.
    const std::pair<Vec2, float> cases[] = {
        {{2400, 1080}, 1.5f}, {{640, 480}, 480 / 720.0f}, {{500, 700}, 500 / 720.0f}, {{1280, 720}, 1}};
    // At 2400 x 1080 the ratios are 1.875 and 1.5, and the smaller one wins. The widget's 100
    // units become 150 pixels and its 20 units of distance become 30, which gives (2220, 30, 2370,
    // 180).
    for (const auto& [size, scale] : cases) {
        Service<Screen>().size = size;
        EXPECT_THAT(Corners("/UI/W"),
                    IsWithin(Vec4(size.x - 120 * scale, 20 * scale, size.x - 20 * scale, 120 * scale), 0.001f))
            << size.x << " x " << size.y;
    }
}

TEST_F(LayoutTest, AScreenCanvasStandsApartFromTheTurnAndScaleOfItsParents)
{
    // Like a boat's interface that rides on the boat: what turns and scales the boat must not reach the screen.
    Load(R"([{"name": "Boat", "position": [5, 2, 7], "rotation": [0, -90, 0], "scale": [2, 3, 4], "children": [
        {"name": "UI", "components": [{"type": "Canvas"}], "children": [
            {"name": "Gauge", "position": [100, 0, 0], "components": [{"type": "Rectangle", "size": [200, 200]}],
             "children": [
                {"name": "Needle", "components": [{"type": "Rectangle", "size": [80, 10], "pivot": "Left"}]},
                {"name": "Icons", "scale": [2, 2, 1], "components": [{"type": "Rectangle", "size": [0, 0]}]}]}]}]},
        {"name": "Icon", "components": [{"type": "Rectangle", "size": [10, 10]}]},
        {"name": "Sign", "rotation": [0, 90, 0], "children": [
            {"name": "Board", "components": [{"type": "Canvas", "inWorld": true}]}]}])");
    const Vec3 tilted(std::cos(30 * k_degreesToRadians), std::sin(30 * k_degreesToRadians), 0);

    // A needle told to point 30 degrees up in the world points so on the screen.
    Transform& needle = Get<Transform>("/Boat/UI/Gauge/Needle");
    // This sets the rotation in the world. The local one comes out the same only if the boat's
    // turn of -90 degrees stops at the canvas.
    needle.rotation(AngleAxis(30, k_forward));
    EXPECT_THAT(needle.localRotation() * k_right, IsNear(tilted));
    EXPECT_THAT(PlacementOf(*Find("/Boat/UI/Gauge/Needle")).pose.right, IsWithin(Vec2(tilted), 1e-4f));

    // An icon made at the origin and put under a widget, keeping its pose, stays upright and only takes the
    // widget's own scale.
    Transform& icon = Get<Transform>("/Icon");
    icon.SetParent(Get<Transform>("/Boat/UI/Gauge/Icons"));
    EXPECT_THAT(icon.localRotation() * k_right, IsNear(k_right));
    // Undoing the 2 of Icons gives 0.5. Had the boat's scale of (2, 3, 4) counted too, this would
    // be (1/4, 1/6, 1/4).
    EXPECT_THAT(icon.localScale(), IsNear({0.5f, 0.5f, 1}));

    // Moving and turning the boat leaves the screen as it was.
    const Vec4 gauge = Corners("/Boat/UI/Gauge");
    // The centre is 640 + 100 = 740 across and 360 up, with 100 on each side. The boat's scale
    // would have doubled the offset.
    EXPECT_EQ(gauge, Vec4(640, 260, 840, 460));
    Get<Transform>("/Boat").SetPositionAndRotation({-40, 0, 70}, FromEuler({10, 45, 0}));
    EXPECT_THAT(needle.rotation() * k_right, IsNear(tilted));
    EXPECT_EQ(Corners("/Boat/UI/Gauge"), gauge);

    // A canvas in the world goes on standing where its parents put it.
    EXPECT_THAT(Get<Transform>("/Sign/Board").forward(), IsNear(k_right));
}

TEST_F(LayoutTest, AScrollViewShowsAndDrawsPartOfARow)
{
    LoadCanvas(R"({"name": "View", "components": [{"type": "Rectangle", "size": [150, 100]}, {"type": "ScrollView"}],
        "children": [{"name": "Row", "components": [{"type": "RowLayout", "spacing": 10}], "children": [
            {"name": "A", "components": [{"type": "Image"}]},
            {"name": "Off", "active": false, "components": [{"type": "Image"}]},
            {"name": "B", "components": [{"type": "Image"}]},
            {"name": "C", "components": [{"type": "Image"}]}]}]})");
    // The view is 150 wide and spans 565 to 715, and the row starts at its left edge.
    EXPECT_EQ(Corners("/UI/View/Row/A").x, 565);
    // 565 + 100 + 10: the inactive widget takes up neither room nor spacing.
    EXPECT_EQ(Corners("/UI/View/Row/B").x, 675);

    DrawList list;
    Service<Interface>().widgets.Draw(list);
    // A and B are drawn, while C starts at 785, past the view's right edge. The assertion ends the
    // test here on a wrong count, before the second item is read.
    ASSERT_EQ(list.items().size(), 2u);
    EXPECT_EQ(list.items()[1].clip.max.x, 715);

    // The row is 3 * 100 + 2 * 10 = 320 wide, 170 more than the view. At 1 it has moved left by
    // all of that, which takes C's right edge from 885 to 715.
    Get<ScrollView>("/UI/View").horizontalPosition = 1;
    EXPECT_EQ(Corners("/UI/View/Row/C").z, 715);
}

} // namespace
} // namespace engine
