/*
 * Drives the boat through whole stretches of simulated play and checks its motion, fuel, engine
 * sound, sinking and the limits of the sea. Keys stay held across steps until they are released,
 * and several checks depend on that: thrust has to fail, or come back, while W is still down.
 * Where a test needs the boat somewhere particular, it places the hull first and then sets a
 * velocity or boards it by a call. Runs that repeat for a mode or a scene start from a fresh
 * world.
 */
#include "boat_fixture.h"
#include "gameplay/boat/boat_minimap.h"

namespace {

using DrivingTest = BoatTest;

TEST_F(DrivingTest, MinutesOfHardDrivingKeepTheBoatUprightOnTheWaterAndOnTheMap)
{
    LoadBay();
    Destroy(Find("/Enemy"));
    StepSeconds(1.2);
    WalkAboard();
    // The capacity is raised along with the fuel, and the amount has to outlast three minutes of
    // throttle, since an empty tank cuts both thrust and steering.
    tank().FuelCapacity = tank().CurrentFuel = 1000;
    const BoatMinimap& map = Get<BoatMinimap>("/Minimap/Map");

    // Full throttle throughout, hard over one way and then the other, with the odd run straight and in reverse, and
    // back toward the bay whenever it strays far.
    const char* const steering[] = {"A", "", "D", "D", "", "A", "A", "D"};
    // Each extreme starts on the far side of its expected range, so the first frame replaces it.
    float lowest = 10, highest = -10, leastUp = 1, topSpeed = 0;
    for (int second = 0; second < 180; ++second) {
        // Each entry holds for 4 seconds, so the table repeats every 32, while reverse comes every
        // 30 and meets a different helm each time. Second 58 takes entry 14 % 8 = 6, which is A,
        // and 58 % 30 = 28 puts it in reverse.
        const char* steer = steering[second / 4 % std::size(steering)];
        // The target takes the hull's own height, so only the distance across the water counts
        // toward the 120.
        const Vec3 home = Vec3(0, hull().position().y, 50) - hull().position();
        if (Length(home) > 120)
            steer = SignedAngle(hull().forward(), home, k_up) < 0 ? "A" : "D";
        // Comparing through a string_view compares the text; two plain char pointers would compare
        // addresses. An empty entry releases both keys.
        SetKey("A", steer == std::string_view("A"));
        SetKey("D", steer == std::string_view("D"));
        const bool reverse = second % 30 >= 27;
        SetKey("W", !reverse);
        SetKey("S", reverse);
        // The extremes are taken in every frame, as a short dip or roll would slip between checks
        // made once a second.
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            lowest = std::min(lowest, hull().position().y);
            highest = std::max(highest, hull().position().y);
            leastUp = std::min(leastUp, Dot(hull().up(), k_up));
            topSpeed = std::max(topSpeed, boat().CurrentSpeed());
        }
        ASSERT_LT(Distance(map.center(), Vec2(hull().position().x, hull().position().z)), 0.5f) << second;
        ASSERT_GT(hull().position().y, 1) << second << " at " << testing::PrintToString(hull().position());
    }
    // It floats with its origin 1.2 above the sea; running into the shore may press it down or lift it a little.
    EXPECT_GT(lowest, 0.9f);
    EXPECT_LT(highest, 1.8f);
    // An up component of 0.97 is a tilt of about 14 degrees.
    EXPECT_GT(leastUp, 0.97f);
    EXPECT_GT(topSpeed, 70);
    EXPECT_LT(topSpeed, 80);
    EXPECT_TRUE(boat().onWater);
}

TEST_F(DrivingTest, AnEmptyTankStopsTheBoatUntilAFuelPickup)
{
    for (const ControllerType mode : {ControllerType::KeyboardMouse, ControllerType::Mobile}) {
        SCOPED_TRACE(static_cast<int>(mode));
        BoardIn(mode);
        tank().CurrentFuel = 1;
        SetKey("W", true);
        ASSERT_TRUE(StepUntil([] { return tank().CurrentFuel <= 0; }, 5));
        // The tank may pass zero in the step that empties it; one step later it must read exactly
        // 0, not a negative amount.
        Step();
        EXPECT_EQ(tank().CurrentFuel, 0);
        EXPECT_EQ(canvas().Text_CurrentFuel->text, "0");
        EXPECT_EQ(canvas().Slider_CurrentFuel->value, 0);
        EXPECT_TRUE(body().freezeRotation());
        // W stays down from here on, so a speed that doesn't rise shows that the throttle is dead
        // rather than released.
        const float coasting = boat().CurrentSpeed();
        SetKey("D", true);
        const Quat heading = hull().rotation();
        StepSeconds(1);
        EXPECT_LE(boat().CurrentSpeed(), coasting) << "no thrust";
        EXPECT_LT(Angle(hull().rotation(), heading), 0.5f) << "no steering";
        SetKey("D", false);

        // The fuel barrel lies ahead; the boat drifts into it at its last speed.
        const Vec3 barrel = Get<Transform>("/Fuel").position();
        PlaceBoat(barrel - Vec3(0, 0, 8), 0);
        // Set after placing the boat, which zeroes the velocity. At 6 m/s the 8 m take less than
        // 1.5 seconds, well inside the limit of 5.
        body().velocity({0, 0, 6});
        ASSERT_TRUE(StepUntil([] { return !Find("/Fuel"); }, 5));
        // Read in the very step in which the barrel vanished, before the held throttle can burn
        // any of the 40.
        EXPECT_EQ(tank().CurrentFuel, 40);
        EXPECT_FALSE(body().freezeRotation());
        StepSeconds(2);
        EXPECT_GT(boat().CurrentSpeed(), 30) << "driving again";
        SetKey("W", false);
    }
}

TEST_F(DrivingTest, FuelFillsToTheBrimAndTheEnginePitchFollowsTheThrottle)
{
    LoadBay();
    tank().CurrentFuel = 90;
    tank().Add_Gassoline(30, nullptr);
    EXPECT_EQ(tank().CurrentFuel, 100);
    EXPECT_EQ(canvas().Text_CurrentFuel->text, "100");
    EXPECT_EQ(canvas().Slider_CurrentFuel->value, 100);
    tank().CurrentFuel = 40;
    tank().Add_Gassoline(2.5f, nullptr);
    // 40 + 2.5 = 42.5 shows as 43. Rounding halves to even, as the speed gauge does, would give
    // 42.
    EXPECT_EQ(canvas().Text_CurrentFuel->text, "43") << "a half rounds up";

    AudioSource& engine = Get<AudioSource>("/Boat/Hull/Engine");
    // Nobody has boarded here: the engine's pitch follows the keys all the same. Five seconds at
    // 0.1 a second bring it to 0.5, where reverse holds it, and with no key down it sinks to 0.4
    // within a second.
    SetKey("W", true);
    StepSeconds(5);
    EXPECT_NEAR(engine.pitch, 0.5f, 0.01f) << "0.1 a second toward 1.5";
    SetKey("W", false);
    SetKey("S", true);
    StepSeconds(1);
    EXPECT_NEAR(engine.pitch, 0.5f, 0.01f) << "reverse aims for the lowest pitch";
    SetKey("S", false);
    StepSeconds(1);
    EXPECT_NEAR(engine.pitch, 0.4f, 0.01f);
}

TEST_F(DrivingTest, TheSunkBoatPutsTheHeroAshoreAndIsGoneForGood)
{
    BoardIn(ControllerType::Mobile);
    TapKey("Gamepad/North");
    EXPECT_TRUE(shown("/Boat/Hull/CockpitCamera"));
    boat().Health = 30;
    // 30 - 35 would be -5, but the display stops at 0. No step runs before the checks that follow,
    // so the hero must be ashore and the interface hidden by the time this call returns; the hull
    // itself goes within the next half second.
    boat().GetDamage(35);
    EXPECT_EQ(canvas().Text_Health->text, "HEALTH: 0");
    EXPECT_FALSE(aboard());
    EXPECT_TRUE(hero().GetComponent<EntityController>()->enabled());
    EXPECT_FALSE(shown("/Boat/Interface/GameUI"));
    EXPECT_FALSE(shown("/Boat/Interface/GameUI/Fuel"));
    EXPECT_FALSE(shown("/Boat/AboardOnly"));
    StepSeconds(0.5);
    EXPECT_FALSE(Find("/Boat/Hull"));
    EXPECT_FALSE(BoatController::Instance);

    // Everything that used the boat carries on without it.
    PressBoardKey();
    EXPECT_FALSE(aboard());
    EXPECT_FALSE(shown("/Boat/Buttons/Board"));
    // Called by name because the interface is hidden by now. The handler must cope with a boat
    // that no longer exists, and the speed needle must return to its rest at 45 degrees.
    Call("/Boat/Interface:GameCanvas.Click_Button_MachineGun_Down");
    StepSeconds(1);
    EXPECT_NEAR(Get<Transform>("/Boat/Interface/GameUI/Speed/Needle").eulerAngles().z, 45, 0.01f);
    Hold("Movement", {0, 1});
    const Vec3 from = hero().transform().position();
    StepSeconds(2);
    EXPECT_GT(Distance(hero().transform().position(), from), 2) << "the hero swims away";
}

TEST_F(DrivingTest, NeitherTheBoatNorASwimmerGetsPastTheEdgeOfEitherSea)
{
    struct Case {
        const char* scene;
        Vec3 outward;
    };
    for (const Case& each : {Case{"BoatBay", k_forward}, Case{"BoatBay", k_left}, Case{"BoatBay", k_back},
                             Case{"BoatBay", k_right}, Case{"Level0", k_left}, Case{"Level0", k_forward}}) {
        SCOPED_TRACE(fmt::format("{} toward ({}, {})", each.scene, each.outward.x, each.outward.z));
        // The edge's distance from the world's origin, measured along the outward direction. The
        // absolute value keeps the half width positive for left and back: a sea 200 wide centred
        // on x = 10 has its left edge at -10 + 100 = 90, which is x = -90. The sea is looked up on
        // every call, so this still works after the world restarts.
        const auto seaEdge = [&] {
            const Transform& sea = Get<Transform>("/Sea");
            return Dot(sea.position(), each.outward) + Dot(sea.localScale(), glm::abs(each.outward)) / 2;
        };

        // At full throttle straight for the edge, from 60 m off: the boat stops short of it, still afloat.
        Restart();
        LoadNamed(each.scene);
        Step(2);
        StepSeconds(1.2);
        const Vec3 middle = Get<Transform>("/Sea").position();
        const Vec3 start = middle + each.outward * (seaEdge() - Dot(middle, each.outward) - 60);
        PlaceBoat(start, ToEuler(LookRotation(each.outward)).y);
        Call("/Boat/Hull/Boarding:BoatNstel.Boat_Mutq");
        SetKey("W", true);
        StepSeconds(8);
        // The lower bound shows that the boat really reached the edge instead of stalling on the
        // way, the upper one that it did not pass.
        EXPECT_THAT(Dot(hull().position(), each.outward),
                    testing::AllOf(testing::Gt(seaEdge() - 5), testing::Lt(seaEdge())));
        EXPECT_NEAR(hull().position().y, 1.2f, 0.3f);
        EXPECT_LT(boat().CurrentSpeed(), 5);
        SetKey("W", false);

        // Nor does the hero swim out, pushing on for the edge from 8 m off.
        Restart();
        LoadNamed(each.scene);
        // The start lies 60 m inside the edge, so 52 m further out leaves the 8.
        hero().transform().position(start + each.outward * 52.0f);
        StepSeconds(1.2);
        Hold("Movement", {each.outward.x, each.outward.z}); // Read from the camera, which looks north here.
        StepSeconds(8);
        EXPECT_THAT(Dot(hero().transform().position(), each.outward),
                    testing::AllOf(testing::Gt(seaEdge() - 2), testing::Lt(seaEdge())));
        EXPECT_GT(hero().transform().position().y, -9) << "the hero sank out of the sea";
        Release("Movement");
    }
}

} // namespace
