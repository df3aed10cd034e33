/*
 * Loads small JSON worlds and checks how RoadGraph finds a way between two points, and how
 * RouteSetter hands a chosen destination to a Navigator and marks it. Routes are compared whole
 * with ==, so a result must match in every corner.
 */
#include "engine/graphics/renderer.h"
#include "engine/navigation/route_setter.h"
#include "support/world_fixture.h"

using namespace engine;

namespace {

using Roads = WorldTest;
using Line = RoadGraph::Line;

TEST_F(Roads, LeadTheShortestWayOrStraightWhereTheyAreNoHelp)
{
    // From (0, 0) to (100, 0), the road with the fewest corners is the longer. The last road joins no other.
    Load(R"([{ "name": "Map", "components": [{ "type": "RoadGraph", "roads": [
        [[-50, 0], [0, 0], [50, 90], [100, 0], [150, 0]],
        [[0, 0], [30, -10], [70, -10], [100, 0]],
        [[0, 300], [100, 300]], [[7, 7]], [[500, 500], [500, 500]] ] }] }])");
    // Each line is both question and answer: its two ends go to Route and the whole line must come
    // back. In the first, (-25, 5) joins the road at its nearest point, (-25, 0), and the middle
    // takes the second road, about 103 long against 206 by way of (50, 90).
    const Line routes[] = {
        {{-25, 5}, {-25, 0}, {0, 0}, {30, -10}, {70, -10}, {100, 0}, {125, 0}, {125, -5}},
        {{125, 5}, {125, 0}, {100, 0}, {70, -10}, {30, -10}, {0, 0}, {-50, 0}, {-60, 0}},
        {{25, 301}, {25, 300}, {75, 300}, {75, 299}},                 // Both ends on one stretch.
        {{-25, 5}, {50, 301}},                                        // Unconnected.
        {{-25, -40}, {-15, -40}},                                     // Nearer than the road.
        {{-50, 0}, {0, 0}, {30, -10}, {70, -10}, {100, 0}, {125, 0}}, // Both ends on roads.
    };
    for (const Line& route : routes)
        EXPECT_EQ(Get<RoadGraph>("/Map").Route(route.front(), route.back()), route);

    Get<RoadGraph>("/Map").roads.clear();
    EXPECT_EQ(Get<RoadGraph>("/Map").Route({1, 2}, {3, 4}), (Line{{1, 2}, {3, 4}}));
}

TEST_F(Roads, TheSetterMarksItsDestinationAndOnlyWarnsOfAMissingOne)
{
    Load(R"([
        { "name": "Map", "components": [{ "type": "RoadGraph" }, { "type": "Navigator", "graph": "." },
            { "type": "RouteSetter", "navigator": ".", "destinations": ["/A", "/B"] }] },
        { "name": "A", "position": [1, 2, 3], "components": [{ "type": "ShapeRenderer" }] },
        { "name": "B", "position": [4, 5, 6], "components": [{ "type": "ShapeRenderer" }] }])");
    // The numbers without a destination come last, so the checks below also show that 2 and -1
    // leave B as the marked target.
    for (const int number : {0, 1, 2, -1})
        Get<RouteSetter>("/Map").SetDestination(number);

    EXPECT_EQ(TakeWarnings().size(), 2u);
    EXPECT_EQ(Get<Navigator>("/Map").targetPoint(), Vec3(4, 5, 6));
    EXPECT_EQ(Get<Renderer>("/A").color(), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(Get<Renderer>("/B").color(), k_red);
}

} // namespace
