/*
 * Checks when a collectable pays out, how a loose one comes to rest and expires, how an item box
 * hands out its contents, and what gets outlined. Each test loads its props beside a hero and then
 * steps simulated time, so the results depend on step counts and not on the wall clock. Payouts
 * are counted by listeners from Count, which see only raises made after they are attached, so they
 * go on straight after loading.
 */
#include "engine/scene/hooks.h"
#include "engine/scene/outlines.h"
#include "gameplay/props/item_box.h"
#include "gameplay/props/props_fixture.h"

using CollectableTest = PropsTest;

TEST_F(CollectableTest, ItPaysOutItsTimesOnceItsGhostingIsOver)
{
    LoadHero(Prop("Coin", {0, 1, 0}, R"(".:Collectable.times": 3)"));
    const auto paid = Count(Get<Collectable>("/Coin").onCollect);
    StepSeconds(0.4);
    PauseFor(1);
    EXPECT_EQ(*paid, 0);

    // Ghosting has to end between 0.4 and about 0.6 s of unpaused time. If it ran on during the
    // pause, the payout would already have been counted above.
    ASSERT_TRUE(StepUntil([&] { return *paid > 0; }, 0.2));
    PauseFor(1);
    EXPECT_EQ(*paid, 1);
    EXPECT_FALSE(Find("/Coin/Model")->active());
    StepSeconds(2);
    EXPECT_EQ(*paid, 3);
}

TEST_F(CollectableTest, ALooseOneBouncesToRestAndExpires)
{
    LoadHero(Prop("Coin", {20, 1, 0}, R"(".:Collectable.usePhysics": true, ".:Collectable.bounciness": 0.5,
        ".:Collectable.hasLifeTime": true, ".:Collectable.resetTransform": true)"));
    const Collectable& coin = Get<Collectable>("/__COLLECTIBLES_CONTAINER__/Coin");
    ASSERT_TRUE(StepUntil([&] { return !coin.usePhysics; }, 4.5));
    EXPECT_NEAR(coin.transform().position().y, 0.55f, 0.15f);
    EXPECT_TRUE(coin.display->active());
    EXPECT_TRUE(StepUntil([&] { return !coin.display->active(); }));
    // The lifetime runs from the load, not from the moment of rest, so the bouncing does not put
    // the expiry off.
    EXPECT_NEAR(Time::time(), 5, 0.05);
}

TEST_F(CollectableTest, ABoxGivesOneItemForEachHitFromBelow)
{
    LoadHero(Prop("Heart", {0, 6, 0}) + "," +
             Prop("ItemBox", {0, 4, 0}, R"(".:ItemBox.collectables": ["Coin", "/Heart"])"));
    const auto paid = Count(Get<Collectable>("/ItemBox/Coin").onCollect);
    const auto emptied = Count(Get<ItemBox>("/ItemBox").onDisable);
    const auto jump = [&] {
        Hold("Jump");
        StepSeconds(0.55);
        Release("Jump");
    };
    StepSeconds(0.6);

    jump();
    EXPECT_EQ(*paid, 1);
    EXPECT_NEAR(PositionOf("/ItemBox/Coin").y, 6, 0.01f);
    EXPECT_FALSE(Find("/Heart")->active());
    EXPECT_EQ(*emptied, 0);

    // The first of these hits releases the heart and empties the box. The second finds nothing
    // left, so both counts must stay as they are.
    for (int hit = 0; hit < 2; ++hit) {
        StepSeconds(1);
        jump();
        EXPECT_TRUE(Find("/Heart")->active());
        EXPECT_EQ(*emptied, 1);
    }
    EXPECT_EQ(*paid, 1);
    EXPECT_FALSE(Find("/ItemBox/Coin/Model")->active());
}

TEST_F(CollectableTest, OnlyALooseOneOutlinesItsCollisionSphere)
{
    LoadHero(Prop("Coin", {20, 1, 0}, R"(".:Collectable.collisionRadius": 2)"));
    const auto greenLinesOnTheSphere = [] {
        Outlines outlines;
        Hooks::DrawOutlines(outlines);
        return std::ranges::count_if(outlines.segments(), [](const Outlines::Segment& line) {
            // Colour alone does not tie a line to the coin, so its start must also lie 2 units
            // from the coin's centre, the collisionRadius set above.
            return line.color == k_green && std::abs(Distance(line.from, PositionOf("/Coin")) - 2) < 0.001f;
        });
    };
    EXPECT_EQ(greenLinesOnTheSphere(), 0);
    Get<Collectable>("/Coin").usePhysics = true;
    EXPECT_GT(greenLinesOnTheSphere(), 20);
}
