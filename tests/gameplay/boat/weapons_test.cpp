/*
 * Fires the boat's machine gun and missiles through the same mouse, keys and interface buttons
 * that a player uses, then checks ammunition, targets and wreckage. The fixture boards the hero
 * and quiets the enemy first, so damage and missile counts come from the boat alone. Tests about
 * hits place the boat, then turn its launchers or muzzle straight at the target, in that order,
 * because the aim depends on where the boat stands.
 */
#include "boat_fixture.h"
#include "gameplay/boat/enemy_ai.h"
#include "gameplay/boat/missile_script.h"
#include "gameplay/boat/natural_ai.h"
#include "gameplay/boat/radar_system.h"

namespace {

/// Aboard in the keyboard-and-mouse mode, with the enemy holding still and its fire.
class WeaponsTest : public BoatTest {
protected:
    void SetUp() override
    {
        LoadBay();
        enemy().isPatrolling = false;
        // An interval of more than eleven days, which no test here plays through.
        enemy().Firing_Interval = 1e6f;
        StepSeconds(1.2);
        WalkAboard();
    }

    static EnemyAI& enemy() { return Get<EnemyAI>("/Enemy"); }
    static int Missiles() { return static_cast<int>(FindComponents<MissileScript>().size()); }

    void FireMissile()
    {
        // Button 1 is the right one. A step follows the release as well, so the next call is seen
        // as a new press.
        SetMouseButton(true, 1);
        Step();
        SetMouseButton(false, 1);
        Step();
    }
};

TEST_F(WeaponsTest, MissilesLeaveFromEachSideInTurnUntilTheyRunOut)
{
    guns().Ammo_Missile = 2;
    // Read before firing, since the missile is already under way when FireMissile returns. The 3.5
    // allowed below covers that flight.
    const Vec3 right = Get<Transform>("/Boat/Hull/Body/MissileRight/Launch").position();
    FireMissile();
    ASSERT_EQ(Missiles(), 1);
    EXPECT_LT(Distance(FindComponent<MissileScript>()->transform().position(), right), 3.5f);
    StepSeconds(1);
    const Vec3 left = Get<Transform>("/Boat/Hull/Body/MissileLeft/Launch").position();
    FireMissile();
    // The first missile may or may not have burst by now, so at least one is asked for, and the
    // last in the list is taken as the newest.
    ASSERT_GE(Missiles(), 1);
    EXPECT_LT(Distance(FindComponents<MissileScript>().back()->transform().position(), left), 3.5f);

    Text& count = *canvas().Text_Ammo_Missile;
    EXPECT_EQ(count.text, "0");
    EXPECT_EQ(count.color, k_red);
    StepSeconds(3);
    ASSERT_EQ(Missiles(), 0) << "both burst on the rocky island ahead";
    FireMissile();
    EXPECT_EQ(Missiles(), 0);
    guns().Add_Ammo_Missile(6, nullptr);
    EXPECT_EQ(count.text, "6");
    EXPECT_EQ(count.color, k_green);

    // The interface's fire button fires at the weapon's rate while it is held.
    const int rounds = guns().Ammo_Machinegun;
    canvas().Click_Button_MachineGun_Down();
    StepSeconds(1.2);
    canvas().Click_Button_Guns_Up();
    // 1.2 seconds at one round per 0.12 is about ten rounds. The range of 8 to 10 leaves room for
    // the steps that the intervals are rounded to.
    EXPECT_NEAR(rounds - guns().Ammo_Machinegun, 9, 1) << "one round every 0.12 seconds";
}

TEST_F(WeaponsTest, EachWeaponFiresOnATapThatIsOverBetweenTwoFrames)
{
    // Each tap presses and releases with no step between, so code that only asks whether the
    // button is down at the next frame would miss it.
    const std::pair<const char*, std::function<void()>> taps[] = {
        {"F",
         [] {
             SetKey("F", true);
             SetKey("F", false);
         }},
        {"the missile button",
         [] {
             MoveMouse(CenterOf("/Boat/Interface/GameUI/Fire/Missile"));
             SetMouseButton(true);
             SetMouseButton(false);
         }},
        {"the right mouse button",
         [] {
             SetMouseButton(true, 1);
             SetMouseButton(false, 1);
         }},
    };
    for (const auto& [way, tap] : taps) {
        SCOPED_TRACE(way);
        const int missiles = guns().Ammo_Missile;
        for (int time = 0; time < 2; ++time) {
            tap();
            Step();
            // Waits out the firing interval, so that the second tap is not refused for coming too
            // soon. It also gives a tap that wrongly stays held the time to fire again, which
            // would push the count past two.
            StepSeconds(guns().Missile_Firing_Interval + 0.1);
        }
        EXPECT_EQ(missiles - guns().Ammo_Missile, 2);
    }

    const int rounds = guns().Ammo_Machinegun;
    SetMouseButton(true);
    SetMouseButton(false);
    Step();
    EXPECT_EQ(rounds - guns().Ammo_Machinegun, 1) << "the left mouse button";
}

TEST_F(WeaponsTest, BulletsSinkAnEnemyWhichLeavesTheRadarAndBreaksUp)
{
    // Kept as a value because the enemy is destroyed before the test ends.
    const Vec3 target = enemy().transform().position();
    PlaceBoat(target - Vec3(0, 0, 40), 0);
    const int radarTargets = static_cast<int>(RadarSystem::Instance->TargetList().size());
    SetMouseButton(true, 0);
    ASSERT_TRUE(StepUntil([] { return enemy().Health <= 0; }, 10));
    SetMouseButton(false, 0);
    EXPECT_EQ(RadarSystem::Instance->TargetList().size(), radarTargets - 1u);
    const int health = enemy().Health;
    // A hit on the wreck still lowers its Health, so the value can go further below zero.
    enemy().GetDamage(25);
    EXPECT_EQ(enemy().Health, health - 25) << "it breaks up only once";
    EXPECT_TRUE(Get<Collider>("/Enemy").trigger());
    EXPECT_FALSE(Get<RigidBody>("/Enemy/Keel").kinematic());
    EXPECT_FALSE(shown("/Enemy/Marker"));
    EXPECT_FALSE(shown("/Enemy/Smoke"));
    StepSeconds(2);
    EXPECT_GT(Distance(Get<Transform>("/Enemy/Cabin").position(), target + Vec3(0, 0.6f, -1.2f)), 1) << "flown apart";
    // With the two seconds above this makes 6.1 since the enemy broke up, by which time the whole
    // wreck has to be gone.
    StepSeconds(4.1);
    EXPECT_FALSE(Find("/Enemy"));
}

TEST_F(WeaponsTest, MissilesBringDownTheTowerAndBlowTheCargoApartButSpareTheBoat)
{
    // The tower stands on the rocky island's near shore.
    const Vec3 tower = Get<Transform>("/Tower").position();
    PlaceBoat({tower.x, 0, 60}, 0);
    // Both launchers are aimed because the sides fire in turn, and three shots use each of them at
    // least once.
    Get<Transform>("/Boat/Hull/Body/MissileLeft/Launch").LookAt(tower + Vec3(0, 4, 0));
    Get<Transform>("/Boat/Hull/Body/MissileRight/Launch").LookAt(tower + Vec3(0, 4, 0));
    for (int shot = 0; shot < 3; ++shot) {
        FireMissile();
        StepSeconds(1);
    }
    EXPECT_LE(Get<NaturalAI>("/Tower").Health, 0);
    EXPECT_FALSE(Get<RigidBody>("/Tower/Roof").kinematic());
    StepSeconds(6.1);
    EXPECT_FALSE(Find("/Tower"));

    // Six metres from the raft: the blast frees the crates, and the boat is inside its reach.
    const Vec3 cargo = Get<Transform>("/Cargo").position();
    PlaceBoat(cargo - Vec3(0, 0, 9), 0);
    Get<Transform>("/Boat/Hull/Body/MissileLeft/Launch").LookAt(cargo + Vec3(-1.2f, 1.4f, -1.2f));
    Get<Transform>("/Boat/Hull/Body/MissileRight/Launch").LookAt(cargo + Vec3(1.2f, 1.4f, -1.2f));
    FireMissile();
    // Five steps leave time for the missile to reach the raft, but not for the crates to be
    // removed, which would make the lookups below fail.
    Step(5);
    for (const char* crate : {"/Cargo/A", "/Cargo/B", "/Cargo/C", "/Cargo/D", "/Cargo/E"})
        EXPECT_FALSE(Get<RigidBody>(crate).kinematic()) << crate;
    StepSeconds(10.1);
    EXPECT_FALSE(Find("/Cargo/A"));
    ASSERT_TRUE(Find("/Boat/Hull"));
    EXPECT_TRUE(aboard());
    EXPECT_EQ(boat().Health, 100);
}

// Nothing unseen stands above the reef: a missile aimed over it flies on, and comes down out of sight beyond it.
TEST_F(WeaponsTest, AMissileAimedOverTheReefFliesOnAndComesDownBeyondIt)
{
    // The sea is centred on the origin and its scale is its full width, so half of it is the edge:
    // a scale of 1000 would put the edge at 500 and the boat at 440.
    const float edge = Get<Transform>("/Sea").localScale().z / 2;
    PlaceBoat({0, 0, edge - 60}, 0);
    for (const char* launch : {"/Boat/Hull/Body/MissileLeft/Launch", "/Boat/Hull/Body/MissileRight/Launch"})
        Get<Transform>(launch).rotation(FromEuler({-25, 0, 0}));
    FireMissile();
    ASSERT_EQ(Missiles(), 1);
    const Ref<MissileScript> missile = FindComponent<MissileScript>();
    Vec3 last = missile->transform().position();
    // Ends either when the missile bursts or when it is 20 past the edge, and the check after it
    // tells which. The last position is kept outside the missile so that the message can still
    // give the height once the missile is gone.
    ASSERT_TRUE(StepUntil(
        [&] {
            if (missile)
                last = missile->transform().position();
            return !missile || last.z > edge + 20;
        },
        3));
    ASSERT_TRUE(missile) << "it burst " << last.y << " m up, at the reef";
    EXPECT_TRUE(StepUntil([] { return Missiles() == 0; }, 20)) << "it falls for ever";
}

TEST_F(WeaponsTest, ABulletKnocksACrateLooseAndSplashesInTheSea)
{
    const Vec3 cargo = Get<Transform>("/Cargo").position();
    // Lined up with crate A, which sits 1.2 to the left of the middle, so the rounds fly straight
    // ahead and meet no other crate first.
    PlaceBoat(cargo - Vec3(1.2f, 0, 30), 0);
    Get<Transform>("/Boat/Hull/Body/MachineGun/Muzzle").LookAt(cargo + Vec3(-1.2f, 1.4f, -1.2f));
    SetMouseButton(true, 0);
    ASSERT_TRUE(StepUntil([] { return !Get<RigidBody>("/Cargo/A").kinematic(); }, 3));
    SetMouseButton(false, 0);
    // A bullet frees only the crate it hits, unlike the blast of a missile, which frees all five.
    EXPECT_TRUE(Get<RigidBody>("/Cargo/B").kinematic());
    StepSeconds(10.1);
    EXPECT_FALSE(Find("/Cargo/A"));

    // Rounds into open water splash.
    Get<Transform>("/Boat/Hull/Body/MachineGun/Muzzle").localEulerAngles({30, 0, 0});
    // The muzzle now points 30 degrees down from the boat's own axis, so the rounds meet the water
    // a short way ahead.
    SetMouseButton(true, 0);
    ASSERT_TRUE(StepUntil([] { return Find("/Splash") != nullptr; }, 2));
}

} // namespace
