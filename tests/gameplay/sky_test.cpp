#include "engine/physics/physics.h"
#include "engine/scene/lookups.h"
#include "gameplay/hero_fixture.h"
#include "gameplay/player/player_camera.h"
#include "gameplay/props/portal.h"

namespace {

class Sky : public HeroTest {
protected:
    void Begin()
    {
        Restart();
        LoadNamed("Level2");
        StepSeconds(1.1);
    }
};

// Set down on a little world where a jump from its cloud lands, the hero finds the way home by a plain walk in one
// direction or another: its pull never holds it for good.
TEST_F(Sky, AWalkOnEachLittleWorldLeadsHome)
{
    struct World {
        const char* name;
        Vec3 landing;
        const char* home;
    };
    const std::array worlds{
        World{"pill", {12.5f, 8, 118}, "/CubeArrival"}, World{"drum", {-12.3f, 6.5f, 118}, "/CubeArrival"},
        World{"saucer", {15.6f, 8.8f, 157.5f}, "/FinishArrival"}, World{"tube", {-16, 12.3f, 152}, "/FinishArrival"}};
    const std::array<engine::Vec2, 4> sticks{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
    for (const World& world : worlds) {
        std::vector<std::string> ways;
        for (const engine::Vec2& stick : sticks) {
            Begin();
            const Vec3 home = Get<Transform>(world.home).position();
            hero().transform().position(world.landing);
            StepSeconds(0.5);
            Hold("Movement", stick);
            if (StepUntil([&] { return Distance(heroPosition(), home) < 4; }, 20))
                ways.push_back(testing::PrintToString(stick));
        }
        EXPECT_FALSE(ways.empty()) << "no walk leads home from the " << world.name;
    }
}

// Backed off the tube's near end, beside the drum, the hero falls free at any frame rate, rather than be held round
// the end cap by the tube's pull.
TEST_F(Sky, OffTheTubesNearEndTheHeroFallsFree)
{
    for (const double rate : {30.0, 60.0, 144.0}) {
        fps = rate;
        Begin();
        hero().transform().position({-16, 8.4f, 130});
        hero().transform().eulerAngles({0, 0, 0});
        Get<PlayerCamera>("/HeroCamera/Follower").Reset();
        Hold("Movement", {0, -1});
        EXPECT_TRUE(StepUntil([&] { return heroPosition().y < 0; }, 3)) << "held by the tube at " << rate << " fps";
        Release("Movement");
    }
}

// Where a portal sets the hero down there is ground all round, 4 m out, and nothing there sends it on again.
TEST_F(Sky, EachArrivalHasRoomRoundIt)
{
    Begin();
    for (const Ref<Portal>& portal : FindComponents<Portal>()) {
        if (!portal->exit)
            continue;
        const Portal& arrival = *portal->exit;
        EXPECT_FALSE(arrival.exit) << arrival.object().name << " sends the hero on";
        for (float angle = 0; angle < 360; angle += 45) {
            const Vec3 around = arrival.position() + AngleAxis(angle, k_up) * Vec3(0, 1, 4);
            EXPECT_TRUE(Physics::Raycast(around, k_down, 1.5f))
                << "no ground at " << testing::PrintToString(around) << " by " << arrival.object().name;
        }
    }
}

} // namespace
