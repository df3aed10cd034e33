/*
 * Checks panels, toggles, volumes and checkpoints, alone and chained together through events. Most
 * tests count raises or read a state just before and just after a delay should run out, so the
 * step lengths are chosen around the delays in the JSON. Settings changed through Get after
 * loading are in force before the first step.
 */
#include "gameplay/props/panel.h"
#include "gameplay/props/props_fixture.h"
#include "gameplay/props/toggle.h"
#include "gameplay/props/volume.h"

using SwitchTest = PropsTest;

TEST_F(SwitchTest, AStompOnAPanelOpensAGateThroughAToggle)
{
    LoadHero(Prop("Gate", {0, 0, 10}) + "," + Prop("Panel", k_zero, R"(".:Panel.requireStomp": true,
        ".:Toggle.delay": 0.5, ".:Toggle.onActivate": [{"call": "/Gate:Mover.ApplyOffset"}])"),
             {0, 2, 0});
    StepSeconds(1);
    const Panel& panel = Get<Panel>("/Panel");
    // The hero has dropped onto the panel from y 2 by now, and a plain landing must not count as a
    // stomp.
    EXPECT_FALSE(panel.activated());

    Hold("Jump");
    StepSeconds(0.3);
    Tap("Stomp");
    ASSERT_TRUE(StepUntil([&] { return panel.activated(); }, 3));
    PauseFor(1);
    // The toggle's delay is 0.5 s, so the gate has not moved after 0.4 s, pause or no pause. At 1
    // s it is about half way down its 4.05 units, and at 1.6 s it has arrived.
    StepSeconds(0.4);
    EXPECT_EQ(PositionOf("/Gate").y, 0);
    StepSeconds(0.6);
    PauseFor(1);
    EXPECT_NEAR(PositionOf("/Gate").y, -2, 0.2f);
    StepSeconds(0.6);
    EXPECT_EQ(PositionOf("/Gate").y, -4.05f);
}

TEST_F(SwitchTest, APanelThatTogglesItselfIsDownOnlyWhileTheHeroCrossesIt)
{
    LoadHero(Prop("Panel", {0, 0, 3}, R"(".:Panel.autoToggle": true)"));
    const auto pressed = Count(Get<Panel>("/Panel").OnActivate);
    Hold("Movement", {0, 1});
    ASSERT_TRUE(StepUntil([&] { return heroPosition().z > 5; }));
    EXPECT_EQ(*pressed, 1);
    EXPECT_FALSE(Get<Panel>("/Panel").activated());
}

TEST_F(SwitchTest, ACrateHoldsAPanelDownUnlessItWantsTheHero)
{
    for (const bool requirePlayer : {false, true}) {
        Restart();
        LoadHero(Prop("Panel", {5, 0, 0}, R"(".:Panel.autoToggle": true)") + "," + Prop("Crate", {5, 1, 0}));
        // The hero stays at the origin, 5 units from the panel, so the crate alone can press it.
        Get<Panel>("/Panel").requirePlayer = requirePlayer;
        StepSeconds(5);
        EXPECT_EQ(Get<Panel>("/Panel").activated(), !requirePlayer);
    }
}

TEST_F(SwitchTest, ARingOfTogglesComesToRestAndTheLastRequestWins)
{
    LoadHero(R"({"name": "A", "components": [{"type": "Toggle", "delay": 0.5, "multiTrigger": ["/B"]}]},
                {"name": "B", "components": [{"type": "Toggle", "delay": 1, "multiTrigger": ["/A"]}]})");
    Toggle& a = Get<Toggle>("/A");
    const auto changes = Count(a.onDeactivate);
    // Both requests come before the 0.5 s delay is over. The later one asks for the state that A
    // is already in, so nothing may change.
    a.Set(false);
    a.Set(true);
    StepSeconds(2);
    EXPECT_EQ(*changes, 0);

    a.Set(false);
    // A switches off at 0.5 s and passes the request to B, whose own delay ends at 1.5 s, so B is
    // still on at 1.4 s. B then asks A in turn, but A is off already, which ends the ring after
    // one change.
    StepSeconds(1.4);
    EXPECT_TRUE(Get<Toggle>("/B").state);
    StepSeconds(5);
    EXPECT_FALSE(Get<Toggle>("/B").state);
    EXPECT_EQ(*changes, 1);
}

TEST_F(SwitchTest, AVolumeHearsTheHeroButNotItsHitBoxesAndACheckpointMovesItsRespawn)
{
    LoadHero(Prop("Checkpoint", {0, 0, 4}) + R"(, {"name": "Zone", "position": [0, 0.5, 4],
             "components": [{"type": "BoxCollider"}, {"type": "Volume"}]})");
    const auto entered = Count(Get<Volume>("/Zone").onEnter);
    const auto left = Count(Get<Volume>("/Zone").onExit);
    Hold("Movement", {0, 1});
    ASSERT_TRUE(StepUntil([&] { return heroPosition().z > 8; }));
    // More than one raise would mean that the hero's hit boxes had been taken for visitors of
    // their own.
    EXPECT_EQ(*entered, 1);
    EXPECT_EQ(*left, 1);

    // The hero is past z 8 by now, so ending up at z 4 shows that the checkpoint has replaced its
    // starting point at the origin.
    hero().Respawn();
    EXPECT_THAT(heroPosition(), IsNear({0, 1.01f, 4}));
}
