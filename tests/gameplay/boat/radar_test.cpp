#include "boat_fixture.h"
#include "gameplay/boat/radar_system.h"

#include <numbers>

namespace {

using RadarTest = BoatTest;

Transform& IconOf(const SceneObject* target)
{
    for (const RadarSystem::Entry& entry : RadarSystem::Instance->TargetList())
        if (entry.target == target)
            return *entry.map.TargetPoint;
    throw std::runtime_error("not on the radar");
}

TEST_F(RadarTest, IconsStandWhereTheirTargetsAreWithTheBoatsHeadingUp)
{
    LoadBay();
    const Vec3 fuel = Get<Transform>("/Fuel").position();
    // The radar's camera sees 36 degrees across from 200 above the target, onto 200 pixels; icons are at half scale.
    const float unitsPerMetre = 100 / (200 * std::tan(18 * std::numbers::pi_v<float> / 180)) * 0.5f;
    struct Case {
        Vec3 boatOffset; ///< From the barrel.
        float heading;
        bool shown;
        Vec2 icon;
    };
    const Case cases[] = {
        {{-20, 0, 0}, 90, true, {0, 20}},      // Ahead of a boat heading east.
        {{-20, 0, 0}, 0, true, {20, 0}},       // To the right of one heading north.
        {{0, 0, 30}, 0, true, {0, -30}},       // Behind.
        {{15, 0, 15}, 315, true, {-21.2f, 0}}, // Off to the left.
        {{0, 0, 66}, 0, false, {}},            // Beyond the radar's reach of about 64.
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.heading);
        PlaceBoat(fuel + test.boatOffset, test.heading);
        Step(2);
        const Transform& icon = IconOf(Find("/Fuel"));
        ASSERT_EQ(icon.object().active(), test.shown);
        if (test.shown) {
            EXPECT_THAT(Vec2(icon.localPosition()), IsWithin(test.icon * unitsPerMetre, 0.3f));
        }
    }
    EXPECT_EQ(IconOf(Find("/Fuel")).GetComponent<Image>()->sprite->name, "ui/Fuel");
    EXPECT_EQ(RadarSystem::Instance->GetIconInfo(static_cast<RadarTargetType>(9)).Type, RadarTargetType::Rock);

    // A pickup that was taken leaves the radar with it.
    PlaceBoat(k_zero, 0);
    StepSeconds(1.2);
    WalkAboard();
    PlaceBoat(fuel + Vec3(0, 0, 10), 0);
    body().velocity({0, 0, -8});
    Step();
    ASSERT_TRUE(IconOf(Find("/Fuel")).object().active());
    ASSERT_TRUE(StepUntil([] { return !Find("/Fuel"); }, 3));
    Step(2);
    for (const RadarSystem::Entry& entry : RadarSystem::Instance->TargetList()) {
        if (!entry.target) {
            EXPECT_FALSE(entry.map.TargetPoint->object().active());
        }
    }
}

} // namespace
