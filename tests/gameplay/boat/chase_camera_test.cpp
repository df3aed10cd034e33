// The boat's chase camera eases after the hull once per physics step, and must still move in every drawn frame that
// the hull moves, at any frame rate: shown only on steps, the whole view judders against the boat.

#include "boat_fixture.h"

namespace {

class ChaseCamera : public BoatTest, public testing::WithParamInterface<double> {};

TEST_P(ChaseCamera, MovesInEveryFrameThatTheHullMovesAndKeepsPaceWithIt)
{
    fps = GetParam();
    BoardIn(ControllerType::KeyboardMouse);
    Destroy(Find("/Enemy"));
    tank().FuelCapacity = tank().CurrentFuel = 1000;
    const Transform& lens = Get<Transform>("/Boat/AboardOnly/ChaseCamera/Lens");
    SetKey("W", true);
    StepSeconds(2); // Up to speed.
    SetKey("D", true);

    Vec3 lastLens = lens.position(), lastHull = hull().position();
    float fewest = 10, most = 0;
    for (int frame = 0; frame < 4 * fps; ++frame) {
        Step();
        const float hullMoved = Distance(hull().position(), lastHull), lensMoved = Distance(lens.position(), lastLens);
        // The camera runs behind the hull and gains on it in a turn, but from one frame to the next its move is of
        // the hull's size: neither still nor a leap that makes up for a still frame.
        if (hullMoved > 0.01f) {
            fewest = std::min(fewest, lensMoved / hullMoved);
            most = std::max(most, lensMoved / hullMoved);
        }
        lastLens = lens.position();
        lastHull = hull().position();
    }
    EXPECT_GT(fewest, 0.5f);
    EXPECT_LT(most, 1.5f);
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, ChaseCamera, testing::Values(30, 60, 144));

} // namespace
