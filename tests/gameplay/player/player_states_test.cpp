/*
 * Drives the hero through its movement states with simulated input and checks the state's name,
 * position, velocity and height after stepping frames. Each test loads a small level of blocks,
 * rails, water or the like, whose coordinates give the expected numbers. The hero's position is 1
 * above the ground it stands on, so a y of 1 means that it is on the floor, whose top is at 0. The
 * helpers bring the hero to a common starting point, such as a jump's peak, a low roof or a ledge,
 * and a failed ASSERT in one leaves only the helper, not the test that called it.
 */
#include "gameplay/entity/gravity_field.h"
#include "gameplay/hero_fixture.h"
#include "gameplay/player/pickable.h"
#include "gameplay/player/states/player_states.h"

namespace {

class PlayerStates : public HeroTest {
protected:
    /// A full jump, up to its peak.
    void JumpToPeak()
    {
        Hold("Jump");
        // The height is needed as well as the speed: on the ground the vertical speed is not above
        // zero either, so the wait could end before the jump had begun.
        ASSERT_TRUE(StepUntil([] { return heroPosition().y > 1.5f && hero().verticalVelocity().y <= 0; }));
        Release("Jump");
    }

    /// A roof 0.8 above the floor, with room to crawl under but none to stand.
    void LoadLowRoof() { LoadHero(Block("Roof", {0, 1.8f, 3}, {4, 1, 2})); }

    /// Crawls in under the low roof and lets go of the stick and the crouch there.
    void CrawlUnderLowRoof()
    {
        LoadLowRoof();
        Hold("Crouch");
        Hold("Movement", {0, 1});
        // The roof spans z 2 to 4, so 3 is its middle, with cover on both sides.
        ASSERT_TRUE(StepUntil([] { return heroPosition().z > 3; }));
        Release("Crouch");
        Release("Movement");
    }

    void HangFromLedgeAhead()
    {
        Hold("Movement", {0, 1});
        Hold("Jump");
        ASSERT_TRUE(Reaches("LedgeHanging"));
        // Letting go matters: a stick still held forward would climb the ledge, and the next jump
        // has to be a new press.
        Release("Movement");
        Release("Jump");
    }
};

TEST_F(PlayerStates, WalksSkidsAndBackflips)
{
    LoadHero();
    EXPECT_EQ(state(), "Idle");
    Hold("Movement", {0, 1});
    StepSeconds(1);
    EXPECT_EQ(state(), "Walk");
    EXPECT_THAT(hero().lateralVelocity(), IsNear({0, 0, 6}));

    Hold("Movement", {0, -1});
    // Reversing the stick at full speed brakes first, and it is a jump during that skid that
    // becomes a backflip.
    ASSERT_TRUE(Reaches("Brake"));
    Tap("Jump");
    ASSERT_TRUE(Reaches("Backflip", 0.1));
    Release("Movement");
    EXPECT_TRUE(Reaches("Idle"));
}

TEST_F(PlayerStates, AJumpTappedBetweenTwoFramesIsTheShortHopEvenWhenItWaitsForTheGround)
{
    // At 10 frames a second: a held jump, and taps between two frames on the ground and just before landing.
    const auto peakAfter = [this](float height, const std::function<void()>& tap) {
        Restart();
        fps = 10;
        LoadHero({}, {0, 1.01f + height, 0});
        EXPECT_TRUE(StepUntil([&] { return hero().isGrounded() || heroPosition().y < 1.5f; }));
        tap();
        float peak = 0;
        EXPECT_TRUE(StepUntil([&] {
            peak = std::max(peak, heroPosition().y);
            // Passing 1.1, just above the standing height of 1, tells a jump that has turned
            // downwards from a hero that has not left the floor.
            return hero().verticalVelocity().y < 0 && peak > 1.1f;
        }));
        return peak;
    };
    const auto betweenFrames = [] {
        // No frame is stepped between the two calls, so the next one finds the key already up and
        // must still notice the press.
        SetKey("Space", true);
        SetKey("Space", false);
    };
    const float full = peakAfter(0, [] { Hold("Jump"); });
    const float hop = peakAfter(0, betweenFrames);
    EXPECT_LT(hop, full - 2);
    // The press kept until landing must also remember that it was released, or this jump would
    // rise to the full height.
    EXPECT_NEAR(peakAfter(3, betweenFrames), hop, 0.05f);
    Release("Jump");
}

TEST_F(PlayerStates, CrawlsUntilThereIsRoomToStand)
{
    LoadLowRoof();
    Hold("Crouch");
    ASSERT_TRUE(Reaches("Crouch"));
    Hold("Movement", {0, 1});
    ASSERT_TRUE(StepUntil([] { return heroPosition().z > 3; }));
    Release("Crouch");
    Step(5);
    EXPECT_EQ(state(), "Crawling");
    ASSERT_TRUE(Reaches("Walk"));
    // The roof ends at z 3 + 1 = 4. Its underside is at 1.8 - 0.5 = 1.3, which leaves room for the
    // crawling height of 1 but not for the standing height of 2.
    EXPECT_GT(heroPosition().z, 4);
    EXPECT_EQ(hero().height(), 2);
}

TEST_F(PlayerStates, UnderALowRoofAJumpLeavesTheHeroCrawling)
{
    CrawlUnderLowRoof();
    Tap("Jump");
    Step(10);
    EXPECT_EQ(state(), "Crawling");
    EXPECT_EQ(hero().height(), 1);
    EXPECT_NEAR(heroPosition().y, 1, 0.05); // Still on the floor.
}

TEST_F(PlayerStates, AJumpPressedUnderALowRoofIsNotKeptForWhenTheHeroComesOut)
{
    // Crawling at full speed under the roof, the crouch let go: the hero stands once it has room.
    const auto crawlOutUntil = [this](const std::function<bool()>& until) {
        Restart();
        LoadLowRoof();
        Hold("Crouch");
        Hold("Movement", {0, 1});
        EXPECT_TRUE(StepUntil([] { return heroPosition().z > 3; }));
        Release("Crouch");
        EXPECT_TRUE(StepUntil(until));
    };
    const auto crawlOut = [&](float tapAtZ) {
        crawlOutUntil([&] { return heroPosition().z > tapAtZ; });
        Tap("Jump");
        float highest = 0;
        // Thirty frames outlast the time a press is kept, so a jump made late, on standing up,
        // would show in the highest point.
        for (int frame = 0; frame < 30; ++frame, Step())
            highest = std::max(highest, heroPosition().y);
        Release("Movement");
        return highest;
    };
    // Where the hero first has room to stand.
    crawlOutUntil([] { return hero().canStandUp(); });
    const float out = heroPosition().z;

    // Five frames before it has room, well within the 0.15 s that a press is kept for.
    EXPECT_NEAR(crawlOut(out - 5 * 2.5f / 60), 1, 0.05f);
}

TEST_F(PlayerStates, UnderALowRoofAJumpLeavesTheHeroCrouched)
{
    LoadLowRoof();
    Hold("Movement", {0, 1});
    // The stick is let go 0.8 before the roof begins, so that leftover speed carries the crouched
    // hero beneath it. Crawling in would test the other state.
    ASSERT_TRUE(StepUntil([] { return heroPosition().z > 1.2f; }));
    Release("Movement");
    Hold("Crouch");
    ASSERT_TRUE(Reaches("Crouch"));
    ASSERT_TRUE(StepUntil([] { return hero().lateralVelocity() == k_zero; }));
    // The hero is about 0.5 in radius, so from 2.6 its back is at 2.1, past the roof's edge at 2:
    // all of it is under cover.
    ASSERT_GT(heroPosition().z, 2.6f) << "slid under the roof";
    Release("Crouch");
    Tap("Jump");
    Step(10);
    EXPECT_EQ(state(), "Crouch");
    EXPECT_EQ(hero().height(), 1);
    EXPECT_NEAR(heroPosition().y, 1, 0.05);
}

TEST_F(PlayerStates, AfterAHitOrAFallUnderALowRoofTheHeroCrawlsOnUntilItIsOutFromUnderIt)
{
    const std::pair<const char*, void (*)()> exits[] = {
        {"a hit", [] { hero().ApplyDamage(1, heroPosition() - k_forward); }},
        {"a fall",
         [] {
             // The upward speed takes the hero off the floor; without it the fall could end where
             // it began.
             hero().verticalVelocity(k_up * 2.0f);
             hero().states().Change<FallPlayerState>();
         }},
    };
    for (const auto& [exit, leave] : exits) {
        SCOPED_TRACE(exit);
        Restart();
        // From 2 to 8 along z, so that the knock-back lands the hero under it.
        LoadHero(Block("Roof", {0, 1.8f, 5}, {4, 1, 6}));
        Hold("Crouch");
        Hold("Movement", {0, 1});
        ASSERT_TRUE(StepUntil([] { return heroPosition().z > 3; }));
        Release("Crouch");
        Release("Movement");
        leave();
        // Kept from here to the end of the crawl, so that a dip into the floor at the landing or
        // at a change of height is caught too.
        float lowest = heroPosition().y;
        ASSERT_TRUE(StepUntil([&] {
            lowest = std::min(lowest, heroPosition().y);
            return hero().isGrounded() && state() != "Hurt" && state() != "Fall";
        }));
        EXPECT_LT(heroPosition().z, 7) << "landed out from under the roof";

        // On along the roof and out beyond it: low, at a crawl, and never off the floor.
        Hold("Movement", {0, 1});
        // Pressed while still covered, this jump must do nothing; the height checks below would
        // show it.
        Tap("Jump");
        float fastestCrawl = 0;
        ASSERT_TRUE(StepUntil([&] {
            // Standing height ends the wait. Until then each frame must be a crouch or a crawl, on
            // the floor.
            if (hero().height() == 2)
                return true;
            EXPECT_THAT(state(), testing::AnyOf("Crouch", "Crawling")) << "at z " << heroPosition().z;
            if (state() == "Crawling")
                fastestCrawl = std::max(fastestCrawl, Length(hero().lateralVelocity()));
            lowest = std::min(lowest, heroPosition().y);
            EXPECT_LT(heroPosition().y, 1.05f) << "off the floor";
            return false;
        }));
        // The roof ends at z 8 and the hero's radius is about 0.5, so it has room to stand only
        // near 8.5. The 0.1 between is tolerance.
        EXPECT_GT(heroPosition().z, 8.4f) << "stood up under the roof";
        EXPECT_LE(fastestCrawl, hero().tuning().crawlingTopSpeed + 1e-3f);
        EXPECT_GT(lowest, 0.98f) << "pushed into the floor";
        EXPECT_TRUE(Reaches("Walk"));
        Release("Movement");
    }
}

TEST_F(PlayerStates, EachAirMoveBeginsInAJumpAndEndsOnTheGround)
{
    // Pairs the input action with the name of the state it enters; the two differ only for the
    // glide.
    const std::pair<const char*, const char*> moves[] = {
        {"Spin", "Spin"}, {"AirDive", "AirDive"}, {"Stomp", "Stomp"}, {"Dash", "Dash"}, {"Glide", "Gliding"}};
    LoadHero();
    for (const auto& [action, entered] : moves) {
        SCOPED_TRACE(action);
        JumpToPeak();
        EXPECT_EQ(state(), "Fall");
        Hold(action);
        Step(10);
        EXPECT_EQ(state(), entered);
        Release(action);
        ASSERT_TRUE(Reaches("Idle"));
        // A second at rest shows that the hero stays on the floor, and lets the next move begin
        // from a standstill.
        StepSeconds(1);
        EXPECT_NEAR(heroPosition().y, 1, 0.02);
    }
}

TEST_F(PlayerStates, IsHurtDiesAndRespawns)
{
    LoadHero();
    for (const char* landsIn : {"Idle", "Idle", "Die"}) {
        // The wait outlasts the protection that follows a hit, so that the first blow of the next
        // round counts.
        StepSeconds(1.1);
        hero().ApplyDamage(1, heroPosition() + k_right);
        // The second blow must be ignored. Health then goes 3, 2, 1, 0 and the hero dies in the
        // third round; if both counted, it would go 3, 1 and be gone in the second.
        hero().ApplyDamage(1, heroPosition() + k_right);
        EXPECT_EQ(state(), "Hurt");
        // The hit comes from the right, so the hero is thrown left and up.
        EXPECT_THAT(hero().velocity, IsNear({-5, 10, 0}));
        ASSERT_TRUE(Reaches(landsIn));
    }
    hero().Respawn();
    EXPECT_EQ(state(), "Idle");
    EXPECT_EQ(hero().health().current(), 3);
    EXPECT_THAT(heroPosition(), IsNear({0, 1.01f, 0}));
}

TEST_F(PlayerStates, HangsStillShimmiesAndClimbs)
{
    LoadHero(Block("Ledge", {0, 2.5f, 3}, {4, 5, 4}));
    HangFromLedgeAhead();
    Step(2);
    const Vec3 hanging = heroPosition();
    StepSeconds(1);
    EXPECT_THAT(heroPosition(), IsNear(hanging, 1e-3f));

    Hold("Movement", {1, 0});
    StepSeconds(3);
    EXPECT_EQ(state(), "LedgeHanging");
    // The ledge reaches x 2, and the hero stops its own radius of 0.5 short of the corner although
    // the stick is still held.
    EXPECT_NEAR(heroPosition().x, 1.5, 0.05);

    Hold("Movement", {0, 1});
    ASSERT_TRUE(Reaches("LedgeClimbing"));
    Release("Movement");
    ASSERT_TRUE(Reaches("Idle"));
    StepSeconds(1);
    EXPECT_NEAR(heroPosition().y, 6, 0.02);
    // After the climb the skin must be a child of the hero again, or it would not move with it.
    EXPECT_EQ(hero().skin->parent(), &hero().transform());
}

TEST_F(PlayerStates, AHangNeverSnapsTheHeroIntoTheRock)
{
    // The rock's face is at z 1 and its top at 5. A post beside the hero's head, against the face, comes in the way of
    // the hang's wall cast at a slant, so that the wall seems to face sideways.
    LoadHero(Block("Ledge", {0, 2.5f, 3}, {4, 5, 4}) + "," +
             R"({"name": "Post", "active": false, "static": true, "position": [-0.3, 4.97, 0.75],
                 "components": [{"type": "BoxCollider", "size": [0.2, 0.06, 0.1]}]})");
    HangFromLedgeAhead();
    Step(2);
    ASSERT_EQ(state(), "LedgeHanging");
    // The face is at z 1 and the hero's radius about 0.5, so this is touching distance. The post
    // stays inactive until the hero hangs here, so that only the hang in progress meets it.
    ASSERT_NEAR(heroPosition().z, 0.49f, 0.01f);

    Find("/Post")->active(true);
    for (int frame = 0; frame < 10; ++frame) {
        Step();
        // Asks whether the hero's body overlaps anything where it is now. The state may change;
        // being inside the rock may not.
        EXPECT_TRUE(hero().FitsIntoPosition(hero().position()))
            << state() << " inside the rock at " << testing::PrintToString(heroPosition());
    }
}

TEST_F(PlayerStates, ALedgeLeftForAnotherIsSolidAgain)
{
    // The tops are at 5 and 4, with the lower face 0.02 nearer the hero. Starting at 4.3, the hero
    // catches the upper one first.
    LoadHero(Block("Upper", {0, 4.5f, 3}, {4, 1, 4}) + "," + Block("Lower", {0, 2, 2.98f}, {4, 4, 4}));
    hero().transform().position({0, 4.3f, 0.45f});
    ASSERT_TRUE(Reaches("LedgeHanging"));
    ASSERT_EQ(hero().ledge()->object().name, "Upper");
    Tap("ReleaseLedge");

    // Within the quarter second for which the first is still passed through.
    Get<Transform>("/Lower").Translate({10, 0, 0});
    hero().transform().SetPositionAndRotation({10, 3.05f, 0.45f}, k_noRotation);
    // 0.2 s is less than the quarter second, so the second ledge is caught while the first is
    // still being passed through.
    ASSERT_TRUE(Reaches("LedgeHanging", 0.2));
    ASSERT_EQ(hero().ledge()->object().name, "Lower");
    Tap("ReleaseLedge");

    hero().transform().position({0, 8, 3});
    StepSeconds(2);
    // Landing at 5 + 1 = 6 proves the upper block solid again. Its neighbour has been moved away,
    // so a hero passing through would drop to the floor, at 1.
    EXPECT_NEAR(heroPosition().y, 6, 0.02);
}

TEST_F(PlayerStates, DragsDownAWallAndJumpsOff)
{
    LoadHero(Block("Wall", {0, 10, 2}, {8, 20, 1}));
    Hold("Movement", {0, 1});
    Hold("Jump");
    ASSERT_TRUE(Reaches("WallDrag"));
    Release("Jump");
    // The button has to be up for some frames first, since the leap off the wall takes a new
    // press.
    Step(5);
    Hold("Jump");
    ASSERT_TRUE(Reaches("Fall", 0.1));
    // Up at 15 and back at 8, away from the wall, although the stick still points at it.
    EXPECT_THAT(hero().velocity, IsNear({0, 15, -8}));
}

TEST_F(PlayerStates, ClimbsAPoleToItsTopAndLeapsAway)
{
    LoadHero(R"({"name": "Pole", "template": "terrain/Pole", "position": [0, 4, 2]})");
    Hold("Movement", {0, 1});
    Hold("Jump");
    ASSERT_TRUE(Reaches("PoleClimbing"));
    Release("Jump");
    StepSeconds(3);
    // The stick stays held for longer than the climb takes, so this is where the pole stops the
    // hero, not where time ran out.
    EXPECT_NEAR(heroPosition().y, 7, 0.06);
    Release("Movement");
    Hold("Jump");
    ASSERT_TRUE(Reaches("Fall", 0.1));
    EXPECT_THAT(hero().velocity, IsNear({0, 15, -8}, 0.01f));
}

TEST_F(PlayerStates, GrindsARailToItsEndButNotOneWithoutASpline)
{
    LoadHero(R"({"name": "Rail", "template": "terrain/Rail",
                 "set": {".:SplineContainer.points": [[0, 3, -2], [0, 3, 10], [6, 3, 20]]}})",
             {0, 6, 0});
    ASSERT_TRUE(Reaches("RailGrind"));
    Step(10);
    EXPECT_NEAR(Length(hero().velocity), 10, 0.01);
    ASSERT_TRUE(Reaches("Fall"));
    // The rail ends at z 20, so falling from beyond 19 means that the hero rode round the bend to
    // the end.
    EXPECT_GT(heroPosition().z, 19);
    ASSERT_TRUE(Reaches("Idle"));

    // The tag alone makes the floor look like a rail. With no spline to ride, the hero must stay
    // off it.
    Find("/Floor")->tag = "Interactive/Rail";
    Step(5);
    EXPECT_FALSE(hero().onRails);
}

TEST_F(PlayerStates, FloatsDivesAndJumpsOutOfWater)
{
    LoadHero(R"({"name": "Pool", "template": "terrain/Water", "position": [0, 4, 0], "scale": [40, 8, 40]})",
             {0, 10, 0});
    ASSERT_TRUE(Reaches("Swim"));
    StepSeconds(6);
    // The water is centred at y 4 and 8 high, so its surface is at 8, and the hero floats with its
    // middle there.
    EXPECT_NEAR(heroPosition().y, 8, 0.15);

    Hold("Dive");
    StepSeconds(1);
    Release("Dive");
    Tap("Jump");
    StepSeconds(0.5);
    // Deep down a jump does nothing. The same button leaves the water once the hero is back at the
    // surface.
    EXPECT_EQ(state(), "Swim");
    EXPECT_LT(heroPosition().y, 6);

    ASSERT_TRUE(StepUntil([] { return heroPosition().y > 8; }));
    Hold("Jump");
    EXPECT_TRUE(StepUntil([] { return state() == "Fall" && heroPosition().y > 10; }, 1));
}

TEST_F(PlayerStates, WalksRightRoundASphereField)
{
    // The hero starts 7 from the centre, inside the trigger's radius of 12, so it falls to this
    // ball and not to the floor.
    LoadHero(R"({"name": "Moon", "position": [0, 30, 0], "components": [{"type": "SphereCollider", "radius": 5}],
                 "children": [{"components": [{"type": "SphereCollider", "radius": 12, "trigger": true},
                                              {"type": "GravityField", "shape": "Sphere"}]}]})",
             {0, 37, 0});
    ASSERT_TRUE(StepUntil([] { return hero().isGrounded(); }));

    // The view stays level, so sideways on the stick keeps one heading all the way round.
    Hold("Movement", {1, 0});
    for (const Vec3& side : {k_right, k_down, k_left, k_up}) {
        ASSERT_TRUE(StepUntil([&] { return Angle(hero().transform().up(), side) < 5; }))
            << testing::PrintToString(heroPosition());
        EXPECT_TRUE(hero().isGrounded());
        // The ball's radius of 5 plus the 1 from the ground to the hero's middle. Keeping to 6 on
        // all four sides means no hop or sinking on the way round.
        EXPECT_NEAR(Distance(heroPosition(), {0, 30, 0}), 6, 0.05);
    }
}

TEST_F(PlayerStates, OnlyTheHeldItemsRespawnEmptiesItsHands)
{
    // Holds the shared tail of an object: the opening brace and the name come before it, and it
    // closes both the component list and the object.
    const std::string crate =
        R"("components": [{"type": "BoxCollider"}, {"type": "RigidBody"}, {"type": "Pickable"}]})";
    // Only the first crate is within reach, so the button takes that one.
    LoadHero(R"({"name": "First", "position": [0, 0.5, 1.2],)" + crate +
             R"(, {"name": "Second", "position": [9, 0.5, 0],)" + crate);
    Pickable& first = Get<Pickable>("/First");
    Pickable& second = Get<Pickable>("/Second");

    Tap("PickAndDrop");
    Step();
    EXPECT_TRUE(first.beingHold());
    Tap("PickAndDrop");
    EXPECT_FALSE(first.beingHold());

    hero().PickUp(second);
    // The first crate was put down earlier, so its respawn must not make the hero let go of the
    // second.
    first.Respawn();
    EXPECT_TRUE(hero().holding());
    second.Respawn();
    EXPECT_FALSE(hero().holding());
}

TEST_F(PlayerStates, AnUnknownStateNameIsRefused)
{
    // Exactly one message is expected, and it must contain the refused name.
    EXPECT_THAT(TryLoad(R"([{"template": "Hero", "set": {".:PlayerStateManager.states": ["IdlePlayerState"]}}])"),
                testing::ElementsAre(testing::HasSubstr("IdlePlayerState")));
}

} // namespace
