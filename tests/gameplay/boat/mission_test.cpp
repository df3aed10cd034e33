/*
 * Runs missions from offer to end and reads the outcome from the controller, the texts of its
 * panel and the pickups left in the scene. A mission is offered when the boat enters a zone's
 * ring, started by key, advanced by each pickup the boat takes, and ended by the full count, the
 * clock or quitting. Some tests drive the boat through all this, while others call the controller
 * directly to reach states that are awkward to sail into. The last test checks the rings
 * themselves: room to stop, a flag out of the way and open water around.
 */
#include "boat_fixture.h"
#include "engine/content/json.h"
#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "engine/scene/screen.h"
#include "engine/storage/files.h"
#include "engine/ui/action_pointers.h"
#include "engine/ui/layout.h"
#include "gameplay/features/collectable_object.h"
#include "gameplay/features/mission_trigger.h"

namespace {

// The accessors look their objects up afresh on each call, so none of them holds on to an object
// across a scene load or a retry.
class MissionTest : public BoatTest {
protected:
    static MissionController& missions() { return Get<MissionController>("/Missions"); }
    static std::string status() { return Get<Text>("/Missions/Panel/Status").text; }
    static std::string progress() { return Get<Text>("/Missions/Panel/Progress").text; }
    // The list is a snapshot. A test can keep one to visit the pickups in the order they were
    // placed, and call this again to count those still there.
    static std::vector<Ref<CollectableObject>> pickups() { return FindComponents<CollectableObject>(); }

    /// Runs the boat through a pickup.
    void DriveThrough(const CollectableObject& pickup)
    {
        const Vec3 at = pickup.transform().position();
        // Starts 8 short of the pickup and heads for it at 10 a second. Over the 1.5 seconds that
        // would carry the boat 15, so it has room to slow down and still pass right through.
        PlaceBoat(at - Vec3(0, 0, 8), 0);
        body().velocity({0, 0, 10});
        StepSeconds(1.5);
    }
};

TEST_F(MissionTest, TheBoatIsOfferedARaceThatItCompletesFailsRetriesAndQuits)
{
    LoadBay();
    Destroy(Find("/Enemy")); // The race passes within its range.
    const Vec3 zone = Get<Transform>("/MissionZone").position();

    // On foot, only the hint.
    StepSeconds(1.2);
    const Vec3 pier = hero().transform().position();
    hero().transform().position(zone + Vec3(0, 0.5f, 0));
    Step(3);
    EXPECT_TRUE(shown("/Missions/NoBoat"));
    EXPECT_FALSE(shown("/Missions/Panel"));
    // Leaving the zone must take the hint away, and the hero has to be back on the pier before
    // walking aboard.
    hero().transform().position(pier);
    Step(3);
    EXPECT_FALSE(shown("/Missions/NoBoat"));

    WalkAboard();
    // The rim lies 20 from the middle, so at 25 the boat starts outside and has to enter the ring
    // under its own power.
    PlaceBoat(zone - Vec3(0, 0, 25), 0);
    SetKey("W", true);
    ASSERT_TRUE(StepUntil([] { return shown("/Missions/Panel/Start"); }, 5));
    SetKey("W", false);
    EXPECT_EQ(status(), "Buoy race");
    EXPECT_TRUE(shown("/Missions/Panel/Backdrop"));
    EXPECT_FALSE(shown("/Missions/Panel/Retry"));
    EXPECT_FALSE(shown("/Missions/NoBoat"));

    TapKey("M");
    Step();
    EXPECT_TRUE(missions().missionActive);
    EXPECT_EQ(Get<Text>("/Missions/Panel/Timer").text, "Time: 60");
    EXPECT_EQ(progress(), "0/3");
    // Starting the mission also moves the boat to the start of the race, wherever in the ring it
    // was.
    EXPECT_LT(Distance(hull().position(), Get<Transform>("/Race/Start").position()), 1);
    std::vector<Ref<CollectableObject>> placed = pickups();
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0]->object().name, "MissionBuoy");
    EXPECT_EQ(placed[1]->object().name, "MissionStar");
    EXPECT_EQ(placed[2]->object().name, "MissionBuoy");
    for (int taken = 1; taken <= 3; ++taken) {
        DriveThrough(*placed[taken - 1]);
        EXPECT_EQ(missions().collectedObjects, taken) << "each pickup counts once";
    }
    EXPECT_EQ(status(), "Mission completed.\U0001F389");
    EXPECT_FALSE(missions().missionActive);
    EXPECT_TRUE(shown("/Missions/Panel/Retry"));
    EXPECT_TRUE(shown("/Missions/Panel/Quit"));

    // A retry lays out a fresh set, and this time the clock runs out.
    Click("/Missions/Panel/Retry");
    EXPECT_EQ(progress(), "0/3");
    placed = pickups();
    ASSERT_EQ(placed.size(), 3u);
    DriveThrough(*placed[0]);
    EXPECT_EQ(progress(), "1/3");
    // The pickup just taken used up 1.5 seconds of the 60, so a wait of 60 is enough for the clock
    // to run out.
    ASSERT_TRUE(StepUntil([] { return !missions().missionActive; }, 60));
    EXPECT_EQ(status(), "Mission failed \u274C");
    EXPECT_LE(missions().timeRemaining, 0);
    // The mission ends in the very step that takes the clock to zero or below, so it can overshoot
    // by one step at most: 1/60 of a second is about 0.017.
    EXPECT_GT(missions().timeRemaining, -0.02f);
    EXPECT_EQ(pickups().size(), 2u) << "what was not taken stays";
    // After the failure a pickup still vanishes when the boat runs through it, but the count stays
    // at the 1 taken in time.
    DriveThrough(*placed[1]);
    EXPECT_EQ(pickups().size(), 1u);
    EXPECT_EQ(missions().collectedObjects, 1) << "too late to count";

    TapKey("N");
    Step();
    EXPECT_FALSE(shown("/Missions/Panel"));
    // The text can be read although the panel is hidden, because the accessor takes it from the
    // component whether or not it is shown.
    EXPECT_EQ(status(), "Mission quit \u274C");
    EXPECT_TRUE(pickups().empty());
}

// Left in the ring, beside the boat, the hero may board again with its key while the panel shows; the panel's keys
// work only aboard, and none of them is a key of the hero's own.
TEST_F(MissionTest, OnFootInTheRingTheBoardKeyBoardsAndTheMissionKeysDoNothing)
{
    LoadBay();
    Destroy(Find("/Enemy"));
    StepSeconds(1.2);
    WalkAboard();
    PlaceBoat(Get<Transform>("/MissionZone").position(), 0);
    ASSERT_TRUE(StepUntil([] { return shown("/Missions/Panel/Start"); }, 2));
    TapKey("M");
    ASSERT_TRUE(missions().missionActive);

    // Returns nothing because the ASSERT macros leave with a plain return, which needs a void
    // function.
    const auto stepOffBesideTheBoat = [this] {
        PressBoardKey();
        ASSERT_FALSE(aboard());
        // Offset along the hull's own right, so the hero ends up beside the boat whatever its
        // heading. The Board button must then show before the board key is pressed again.
        hero().transform().position(hull().position() + hull().right() * 3.0f + Vec3(0, 0.5f, 0));
        ASSERT_TRUE(StepUntil([] { return shown("/Boat/Buttons/Board"); }, 2));
        StepSeconds(0.5);
    };
    stepOffBesideTheBoat();
    EXPECT_TRUE(shown("/Missions/Panel/Timer"));
    EXPECT_FALSE(shown("/Missions/NoBoat")) << "beside a running clock, the hint to go aboard first is wrong";
    PressBoardKey();
    ASSERT_TRUE(aboard()) << "the board key was lost under the mission panel";

    // Completes the mission without sailing the course. Each call raises the count by one, and the
    // loop ends when the count reaches the total and the mission goes inactive.
    while (missions().missionActive)
        missions().CollectObject();
    stepOffBesideTheBoat();
    ASSERT_TRUE(shown("/Missions/Panel/Retry"));
    EXPECT_TRUE(shown("/Missions/NoBoat"));
    // Starting a mission moves the boat to the start, so a key that wrongly worked from on foot
    // would show as a jump from here. The half metre allowed is for drifting on the water.
    const Vec3 moored = hull().position();
    for (const char* key : {"T", "M", "N"})
        TapKey(key);
    Step();
    EXPECT_FALSE(missions().missionActive);
    EXPECT_TRUE(shown("/Missions/Panel/Retry"));
    EXPECT_LT(Distance(hull().position(), moored), 0.5f) << "the empty boat was sent to the start";
    PressBoardKey();
    ASSERT_TRUE(aboard());
    Step();
    EXPECT_FALSE(shown("/Missions/NoBoat")) << "aboard";

    std::string text, error;
    // ReadFile gives back something that is false on success, hence ASSERT_FALSE, and puts the
    // content into text.
    ASSERT_FALSE(ReadFile(TRELLWICK_SOURCE_DIR "/content/assets/PlayerActions.json", text));
    const std::optional<Value> heroActions = ParseJson(text, error);
    ASSERT_TRUE(heroActions) << error;
    // Switched-off objects are included, so that the count of three does not depend on which keys
    // the panel has enabled at this moment.
    const auto keys = Find("/Boat/AboardOnly/MissionKeys")->GetComponentsInChildren<ActionPress>(Inactive::Include);
    ASSERT_EQ(keys.size(), 3u);
    // Compares the first binding of each mission key with every binding of every action of the
    // hero. A key shared by both would do two things at once.
    for (const Ref<ActionPress>& key : keys)
        for (const Value& action : *heroActions->Find("actions")->AsList())
            for (const Value& binding : *action.Find("bindings")->AsList())
                EXPECT_NE(*binding.AsText(), key->bindings.front().name) << "a key of the hero's own";
}

// The race of the archipelago, as the chase camera shows it: the first buoy in view from the start, each next one
// as the boat takes the one before, and the clock and the count clear of the boat and its hero.
TEST_F(MissionTest, TheRaceShowsItsWayBuoyByBuoyAndItsTextsClearOfTheBoat)
{
    LoadNamed("Level0");
    for (const char* gunboat : {"/SouthGunboat", "/WestGunboat"})
        Destroy(Find(gunboat));
    StepSeconds(1.2);
    // Boards by calling the handler directly, without walking the hero to the boat.
    Call("/Boat/Hull/Boarding:BoatNstel.Boat_Mutq");
    PlaceBoat(Get<Transform>("/RaceZone").position(), 0);
    ASSERT_TRUE(StepUntil([] { return shown("/Missions/Panel/Start"); }, 2));
    TapKey("M");
    ASSERT_TRUE(missions().missionActive);
    const Camera& lens = Get<Camera>("/Boat/AboardOnly/ChaseCamera/Lens");
    const auto inView = [&](std::string_view buoy) {
        const Vec3 at = lens.WorldToScreenPoint(Get<Transform>(fmt::format("/Race/{}", buoy)).position());
        const Vec2 screen = Service<Screen>().size;
        // A point behind the camera can project to coordinates inside the screen, so the depth has
        // to be positive as well. Only the buoy's own position is tested, not whether something
        // hides it.
        return at.z > 0 && at.x > 0 && at.x < screen.x && at.y > 0 && at.y < screen.y;
    };

    StepSeconds(1.5);
    EXPECT_TRUE(inView("1")) << "from the start";
    // One wide and one upright screen. Both the camera's projection and the layout of the texts
    // are read again at each size.
    for (const Vec2& size : {Vec2(1280, 720), Vec2(500, 700)}) {
        Service<Screen>().size = size;
        // Starts inside out, so that the first corner sets both ends: min(1e9, 640) and max(-1e9,
        // 640) are both 640.
        Region boat{Vec2(1e9f), Vec2(-1e9f)};
        for (const Ref<BoxCollider>& box : Find("/Boat/Hull")->GetComponentsInChildren<BoxCollider>()) {
            // Triggers have no visible body and would make the region larger than the boat looks.
            if (box->trigger())
                continue;
            const Bounds bounds = box->bounds();
            // The three bits of the number choose the sides in x, y and z: corner 5 is binary 101
            // and gives (1, -1, 1). Only corners with the middle bit set, the upper four, are
            // raised by 2.5.
            for (int corner = 0; corner < 8; ++corner) {
                // Up to the head of the hero on the seat.
                const Vec3 offset{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
                const Vec3 point = bounds.center + offset * bounds.extents + Vec3(0, corner & 2 ? 2.5f : 0, 0);
                const Vec2 on = lens.WorldToScreenPoint(point);
                boat.min = glm::min(boat.min, on);
                boat.max = glm::max(boat.max, on);
            }
        }
        for (const char* text : {"Timer", "Progress", "Status"})
            EXPECT_FALSE(PlacementOf(*Find(fmt::format("/Missions/Panel/{}", text))).bounds().Overlaps(boat))
                << text << " at " << size.x << " x " << size.y;
    }
    // The views of the remaining buoys are judged on the wide screen again.
    Service<Screen>().size = {1280, 720};

    // Stops at the third buoy because each round also looks for the next one, so the last round
    // needs a fourth.
    for (int taken = 1; taken < 4; ++taken) {
        const Vec3 from = Get<Transform>(taken == 1 ? "/Race/Start" : fmt::format("/Race/{}", taken - 1)).position();
        const Vec3 to = Get<Transform>(fmt::format("/Race/{}", taken)).position();
        // Points the boat along the leg it would have sailed, so that the chase camera looks the
        // way it would in the race. Heading 0 is toward positive z, hence x first: a leg of (10,
        // 0) gives atan2(10, 0), which is 90 degrees.
        PlaceBoat(to, glm::degrees(std::atan2(to.x - from.x, to.z - from.z)));
        StepSeconds(1.5);
        EXPECT_EQ(missions().collectedObjects, taken);
        EXPECT_TRUE(inView(std::to_string(taken + 1))) << "as buoy " << taken << " is taken";
    }
}

TEST_F(MissionTest, ACountThatPassesTheTotalOfAMissionLoadedMeanwhileCompletesIt)
{
    LoadBay();
    Ref<MissionData> race = Get<MissionTrigger>("/MissionZone").missionData;
    missions().LoadMission(race);
    missions().StartMission();
    missions().CollectObject();
    missions().CollectObject();

    // The zone of a one-pickup mission, entered by boat while the race runs.
    race->totalObjects = 1;
    missions().LoadMission(race);
    missions().CollectObject();
    // Loading a mission keeps the running count, so two pickups and one more make 3 against a
    // total of 1. Completion has to mean "at least the total": a test for equality would never be
    // met here.
    EXPECT_EQ(progress(), "3/1");
    EXPECT_FALSE(missions().missionActive);
    EXPECT_EQ(status(), "Mission completed.\U0001F389");
}

TEST_F(MissionTest, WithoutAMissionOrPickupTemplatesNothingIsPlaced)
{
    LoadBay();
    missions().StartMission();
    // Starting with no mission loaded has no effect. With a mission whose list of templates is
    // empty, as below, the mission does run but places no pickups.
    EXPECT_FALSE(missions().missionActive);

    Ref<MissionData> race = Get<MissionTrigger>("/MissionZone").missionData;
    race->collectablePrefabs.clear();
    missions().LoadMission(race);
    missions().StartMission();
    EXPECT_TRUE(missions().missionActive);
    EXPECT_TRUE(pickups().empty());
}

TEST_F(MissionTest, ABoatThatComesInAtFullSpeedCanStopInsideEveryRingClearOfItsFlagPiersAndLand)
{
    struct Case {
        const char* scene;
        const char* zone;
        float heading; ///< Degrees from north that the boat comes in on.
    };
    for (const Case& each :
         {Case{"BoatBay", "/MissionZone", 0}, Case{"BoatBay", "/MissionZone", 90}, Case{"Level0", "/RaceZone", 0},
          Case{"Level0", "/RaceZone", 90}, Case{"Level0", "/HuntZone", 0}, Case{"Level0", "/HuntZone", 90}}) {
        SCOPED_TRACE(fmt::format("{} {} from {}", each.scene, each.zone, each.heading));
        Restart();
        LoadNamed(each.scene);
        // The names come from both scenes, so each is looked up before it is destroyed.
        for (const char* gunboat : {"/Enemy", "/SouthGunboat", "/WestGunboat"})
            if (Find(gunboat))
                Destroy(Find(gunboat));
        Step(2);
        StepSeconds(1.2);
        Call("/Boat/Hull/Boarding:BoatNstel.Boat_Mutq");

        const Vec3 center = Get<Transform>(each.zone).position();
        const Vec3 heading = FromEuler({0, each.heading, 0}) * k_forward;
        // The boat starts 45 out, which is 25 short of the rim, and W is held so that water drag
        // does not slow it before the offer shows.
        PlaceBoat(center - heading * 45.0f, each.heading);
        body().velocity(heading * 20.0f);
        SetKey("W", true);
        ASSERT_TRUE(StepUntil([] { return shown("/Missions/Panel/Start"); }, 5));
        // Makes sure that the boat is still fast when the offer appears, as stopping from a crawl
        // would prove nothing about the size of the ring.
        EXPECT_GT(boat().CurrentSpeed(), 65);

        // Half a second to see the offer and let go, then full reverse until the boat stands: about 28 m in all.
        SetKey("W", false);
        StepSeconds(0.5);
        SetKey("S", true);
        // The speed along the approach seldom lands on exactly zero, so the wait ends once it is
        // zero or has turned backward.
        ASSERT_TRUE(StepUntil([&] { return Dot(body().velocity(), heading) <= 0; }, 5));
        SetKey("S", false);
        StepSeconds(1);
        EXPECT_TRUE(shown("/Missions/Panel/Start")) << "the boat stopped outside the ring";
        // Seen from above, the flag stands neither by the boat nor between it and the chase camera.
        const auto flat = [](Vec3 point) { return Vec2(point.x, point.z); };
        const Vec2 flag = flat(Get<Transform>(fmt::format("{}/Flag", each.zone)).position());
        const Vec2 boat = flat(hull().position());
        const Vec2 lens = flat(Get<Transform>("/Boat/AboardOnly/ChaseCamera/Lens").position());
        // How far along the line from camera to boat the point nearest the flag lies, kept within
        // 0 and 1. With the camera at (0, 0), the boat at (0, 10) and the flag at (3, 5) it is 50
        // / 100 = 0.5, so the nearest point is (0, 5) and the flag is 3 away. Camera and boat must
        // not coincide, or this divides by zero.
        const float along = Clamp01(Dot(flag - lens, boat - lens) / Dot(boat - lens, boat - lens));
        EXPECT_GT(Distance(flag, boat), 8);
        EXPECT_GT(Distance(flag, lens + (boat - lens) * along), 2);

        // Land and piers keep 10 m beyond the rim, so that the boat may come in from any side and its flag stands
        // in open water.
        const Vec2 middle = flat(center);
        std::array<Ref<Collider>, 64> solids;
        // Triggers are left out, so the ring's own trigger does not count as an obstacle. Only the
        // first count entries of the array are filled.
        const int count = Physics::OverlapBox(center + Vec3(0, 1.5f, 0), {40, 2.5f, 40}, k_noRotation, solids,
                                              {.layers = LayerMask::All(), .triggers = Triggers::Ignore});
        for (const Ref<Collider>& solid : std::span(solids).first(count)) {
            const std::string path = solid->object().path();
            // The zone's own parts, such as its flag, the boat and the water are meant to be here.
            if (path.starts_with(each.zone) || path.starts_with("/Boat") || solid->object().tag == "Water")
                continue;
            // Measured to the nearest point of the collider and not to its centre, so a long pier
            // counts by its closest end. The limit of 30 is the rim's 20 and the 10 of open water.
            EXPECT_GT(Distance(flat(solid->ClosestPoint(center + Vec3(0, 1, 0))), middle), 30) << path;
        }
    }
}

} // namespace
