#include "engine/camera/arm_probe.h"
#include "engine/physics/physics.h"
#include "support/world_fixture.h"

using namespace engine;

namespace {

class ArmProbeTest : public WorldTest {};

// Where the arm stops, the camera must be clear of what stopped it: a camera left touching the floor would be stepped
// a camera's width off it in one frame, and back down the next.
TEST_F(ArmProbeTest, AnArmStopsWhereTheCameraIsClearOfTheFloorItMeetsAtAnyAngle)
{
    Load(
        R"([ { "name": "Floor", "position": [0, -0.5, 0], "components": [ { "type": "BoxCollider", "size": [40, 1, 40] } ] } ])");
    const ArmProbe probe{LayerMask::Default(), 0.35f};
    const Vec3 origin{0, 2, 0};
    for (const float degrees : {5.0f, 12.0f, 23.0f, 45.0f, 70.0f, 90.0f}) {
        SCOPED_TRACE(degrees);
        const Vec3 down = AngleAxis(degrees, k_right) * k_forward;
        const float free = probe.FreeLength(origin, down, 20);
        const Vec3 at = origin + down * free;
        EXPECT_FALSE(probe.Overlaps(at)) << testing::PrintToString(at);
        // And no further from the floor than a little.
        EXPECT_NEAR(at.y, probe.radius, 0.05f) << testing::PrintToString(at);
    }
}

} // namespace
