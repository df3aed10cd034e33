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
        Load(R"([{"name": "UI", "components": [{"type": "Canvas"}], "children": [)" + children + "]}]");
    }

    static Vec4 Corners(std::string_view path)
    {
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
    for (const auto& [size, scale] : cases) {
        Service<Screen>().size = size;
        EXPECT_THAT(Corners("/UI/W"),
                    IsWithin(Vec4(size.x - 120 * scale, 20 * scale, size.x - 20 * scale, 120 * scale), 0.001f))
            << size.x << " x " << size.y;
    }
}

TEST_F(LayoutTest, AScrollViewShowsAndDrawsPartOfARow)
{
    LoadCanvas(R"({"name": "View", "components": [{"type": "Rectangle", "size": [150, 100]}, {"type": "ScrollView"}],
        "children": [{"name": "Row", "components": [{"type": "RowLayout", "spacing": 10}], "children": [
            {"name": "A", "components": [{"type": "Image"}]},
            {"name": "Off", "active": false, "components": [{"type": "Image"}]},
            {"name": "B", "components": [{"type": "Image"}]},
            {"name": "C", "components": [{"type": "Image"}]}]}]})");
    EXPECT_EQ(Corners("/UI/View/Row/A").x, 565);
    EXPECT_EQ(Corners("/UI/View/Row/B").x, 675);

    DrawList list;
    Service<Interface>().widgets.Draw(list);
    ASSERT_EQ(list.items().size(), 2u);
    EXPECT_EQ(list.items()[1].clip.max.x, 715);

    Get<ScrollView>("/UI/View").horizontalPosition = 1;
    EXPECT_EQ(Corners("/UI/View/Row/C").z, 715);
}

} // namespace
} // namespace engine
