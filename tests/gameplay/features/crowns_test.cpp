#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "gameplay/features/countdown_timer.h"
#include "gameplay/features/crown_trigger.h"
#include "gameplay/features/menu_fixture.h"
#include "gameplay/features/unlock_crown.h"

namespace {

constexpr Color k_unlit{0.2f, 0.25f, 0.4f, 0.7f};

class Crowns : public WorldTest {
protected:
    /// The crowns far apart, and something that counts as the player, away from them all.
    void LoadCrowns()
    {
        // The player starts at the origin, 10 units from the nearest crown, so loading the scene
        // takes none. Its body is kinematic and stays wherever a test puts it.
        Load(R"([{"template": "props/Crowns", "set": {"1:Transform.position": [0, 0, 10],
                    "2:Transform.position": [0, 0, 20], "3:Transform.position": [0, 0, 30]}},
                 {"name": "Player", "tag": "Player", "components": [{"type": "SphereCollider", "radius": 0.5},
                    {"type": "RigidBody", "kinematic": true}]}])");
        Step();
    }

    // The player goes back to the origin and stays there for two frames, so that the next touch is
    // a new entry into a trigger.
    void Touch(int crown)
    {
        Get<Transform>("/Player").position(Get<Transform>(Crown(crown)).position());
        Step(2);
        Get<Transform>("/Player").position({});
        Step(2);
    }

    static std::string Crown(int number) { return "/Crowns/" + std::to_string(number); }
    static bool shown(int crown) { return Find(Crown(crown))->active(); }
    static bool white(int crown)
    {
        return Get<Image>("/Crowns/Pictures/Row/" + std::to_string(crown)).color == k_white;
    }
    // The fallback of -1 tells a missing entry from a stored 0.
    static int progress() { return Service<Preferences>().GetInt(CrownTrigger::k_progressKey, -1); }

    void ExpectShown(std::array<bool, 3> crowns, std::array<bool, 3> pictures)
    {
        // Crowns are numbered from 1 and the arrays from 0, hence the - 1.
        for (const int crown : {1, 2, 3}) {
            EXPECT_EQ(shown(crown), crowns[crown - 1]) << "crown " << crown;
            EXPECT_EQ(white(crown), pictures[crown - 1]) << "picture " << crown;
        }
    }
};

TEST_F(Crowns, AreTakenInOrderAndEachStoresItsOwnNumber)
{
    LoadCrowns();
    ExpectShown({true, false, false}, {false, false, false});
    // Loading the crowns must not write any progress by itself.
    EXPECT_EQ(progress(), -1);
    Touch(1);
    ExpectShown({false, true, false}, {true, false, false});
    EXPECT_EQ(progress(), 1);
    Touch(2);
    ExpectShown({false, false, true}, {true, true, false});
    EXPECT_EQ(progress(), 2);
    Touch(3);
    ExpectShown({false, false, false}, {true, true, true});
    EXPECT_EQ(progress(), 3);

    // The last crown taken, not the most.
    Find(Crown(1))->active(true);
    // The stored number falls from 3 back to 1, as the crown writes its own number over whatever
    // was there.
    Touch(1);
    EXPECT_EQ(progress(), 1);
}

TEST_F(Crowns, ANewSceneRestoresWhatWasStored)
{
    // Stored numbers outside 0 to 3 are covered too: 7 acts like 3, with every crown taken, and -1
    // acts like 1, with the second crown next. With no entry at all the first crown shows instead.
    const struct {
        int stored;
        std::array<bool, 3> crowns;
        std::array<bool, 3> pictures;
    } cases[] = {
        {0, {true, false, false}, {false, false, false}}, {1, {false, true, false}, {true, false, false}},
        {2, {false, false, true}, {true, true, false}},   {3, {false, false, false}, {true, true, true}},
        {7, {false, false, false}, {true, true, true}},   {-1, {false, true, false}, {true, false, false}},
    };
    for (const auto& [stored, crowns, pictures] : cases) {
        SCOPED_TRACE(stored);
        Restart();
        // The number has to be stored before the crowns are loaded, since the scene takes it up as
        // it starts.
        Service<Preferences>().SetInt(CrownTrigger::k_progressKey, stored);
        LoadCrowns();
        ExpectShown(crowns, pictures);
    }
}

TEST_F(Crowns, OnlyThePlayerTakesOne)
{
    LoadCrowns();
    Get<Transform>("/Player").position({0, 0, 10});
    // The tag changes before the next step, so no frame ever sees a player at the crown.
    Find("/Player")->tag = "Enemy";
    Step(2);
    ExpectShown({true, false, false}, {false, false, false});
}

// Runs the mode menu through its real templates. A gate counts as locked while its Lock child is
// active.
class Gates : public MenuTest {
protected:
    static UnlockCrown& gates() { return Get<UnlockCrown>("/ModeSelect"); }
    static bool locked(std::string_view gate) { return active(fmt::format("/ModeSelect/Modes/Gates/{}/Lock", gate)); }
    static bool white(int crown)
    {
        return Get<Image>("/ModeSelect/Modes/Crowns/" + std::to_string(crown)).color == k_white;
    }

    /// The hint shows at once and goes 2 seconds later.
    void ExpectHint(std::string_view hint)
    {
        EXPECT_TRUE(active(hint));
        // The two waits of 1.9 and 0.2 seconds close in on the 2 second mark from both sides.
        StepSeconds(1.9);
        EXPECT_TRUE(active(hint));
        StepSeconds(0.2);
        EXPECT_FALSE(active(hint));
    }
};

TEST_F(Gates, TwoCrownsAreNotEnoughForTheLevels)
{
    // With 500 coins the wallet is no obstacle, so the crowns alone keep the levels shut.
    Boot(500, {{CrownTrigger::k_progressKey, 2}});
    EXPECT_TRUE(white(1));
    EXPECT_TRUE(white(2));
    EXPECT_FALSE(white(3));
    EXPECT_TRUE(locked("Levels"));
    // The refused call must show the hint and leave the levels' content hidden.
    gates().Func1();
    ExpectHint("/ModeSelect/Modes/NoCrown");
    EXPECT_FALSE(active("/ModeSelect/Levels/Content"));
}

TEST_F(Gates, ThreeCrownsOpenTheLevelsButTheBonusWantsAHundredCoins)
{
    // The wallet is one coin short of the hundred, while the crowns are complete.
    Boot(99, {{CrownTrigger::k_progressKey, 3}});
    EXPECT_FALSE(locked("Levels"));
    EXPECT_TRUE(locked("Bonus"));

    gates().Func1();
    // The panel's animators need a frame before their states can be read.
    Step();
    EXPECT_TRUE(Get<Animator>("/ModeSelect/Levels").enabled());
    EXPECT_TRUE(active("/ModeSelect/Levels/Content"));
    EXPECT_EQ(Get<Animator>("/ModeSelect/Levels").state(), "Levels");
    EXPECT_EQ(Get<Animator>("/ModeSelect/Modes").state(), "SelectMode Minus");
    EXPECT_FALSE(Find("/ModeSelect/Levels/Content/View/Cards")->transform().children().empty());
    Click("/ModeSelect/Levels/Content/Back");
    EXPECT_FALSE(active("/ModeSelect/Levels/Content"));

    // Too few coins give a different hint from too few crowns, and the bonus stays hidden and
    // locked.
    gates().Func2Bonus();
    ExpectHint("/ModeSelect/Modes/NoBanana");
    EXPECT_FALSE(active("/ModeSelect/Modes/Bonus"));
    EXPECT_TRUE(locked("Bonus"));
}

TEST_F(Gates, BothHintsCanShowAtOnceWithoutCoveringEachOther)
{
    Boot(0);
    // Both refusals come in the same frame, so the hints are up together when their bounds are
    // compared.
    gates().Func1();
    gates().Func2Bonus();
    Step();
    ASSERT_TRUE(active("/ModeSelect/Modes/NoCrown"));
    ASSERT_TRUE(active("/ModeSelect/Modes/NoBanana"));
    EXPECT_FALSE(PlacementOf(*Find("/ModeSelect/Modes/NoCrown"))
                     .bounds()
                     .Overlaps(PlacementOf(*Find("/ModeSelect/Modes/NoBanana")).bounds()));
}

TEST_F(Gates, AHundredCoinsOpenTheBonusAndItsCountdownWithoutSpendingThem)
{
    Boot(100);
    EXPECT_FALSE(locked("Bonus"));
    Click("/Main/Buttons/Modes");
    // The menu gets half a second to open before its gate is clicked.
    StepSeconds(0.5);
    Click("/ModeSelect/Modes/Gates/Bonus");
    // Opening the bonus swaps the gates and the back button for the timer, the title and a button
    // to leave.
    const std::pair<const char*, bool> layout[] = {{"Timer", true},  {"Back", false},      {"Leave", true},
                                                   {"Gates", false}, {"BonusTitle", true}, {"Bonus", true}};
    for (const auto& [child, shown] : layout)
        EXPECT_EQ(active(std::string("/ModeSelect/Modes/") + child), shown) << child;
    // The clock drops fractions, so a little under 30 seconds already reads 29.
    EXPECT_EQ(text("/ModeSelect/Modes/Timer/Value"), "00:29");
    // The hundred coins are a threshold and not a price.
    EXPECT_EQ(wallet(), 100);

    StepSeconds(10);
    EXPECT_EQ(text("/ModeSelect/Modes/Timer/Value"), "00:19");
    Click("/ModeSelect/Modes/Leave");
    // Leaving has to stop the clock as well as hide it, or it would run on behind the gates.
    EXPECT_FALSE(Get<CountdownTimer>("/ModeSelect").timerIsRunning);
    EXPECT_TRUE(active("/ModeSelect/Modes/Gates"));
    EXPECT_FALSE(active("/ModeSelect/Modes/Timer"));
}

TEST_F(Gates, ReadTheWalletAsItIsNowWhetherOrNotTheShopHasLookedAtIt)
{
    Load(R"([{"template": "Game"}])");
    GameData data = GameData::Create();
    // The wallet is saved 10 coins short of the threshold, in the slot that Wallet(0) adds to
    // below.
    data.levels.front().coins = 90;
    GameSaver::instance()->Save(data, 0);
    // The gates before the shop, which they read the wallet through.
    Load(R"([{"template": "Game"}, {"name": "ModeSelect", "template": "menus/ModeSelect",
                "set": {".:UnlockCrown.CoinTiv": "/Shop"}},
             {"name": "Shop", "template": "menus/Shop", "set": {".:SelectCharacter.Vruk1": "/A",
                ".:SelectCharacter.Vruk2": "/B", ".:SelectCharacter.Vruk3": "/C"}},
             {"name": "A"}, {"name": "B"}, {"name": "C"}])");
    Step();
    EXPECT_TRUE(locked("Bonus"));
    Wallet(0).Add(10);
    // The lock was judged at 90 coins, so opening at 90 + 10 = 100 shows that the gate reads the
    // wallet anew at the call.
    gates().Func2Bonus();
    EXPECT_TRUE(active("/ModeSelect/Modes/Bonus"));
    EXPECT_FALSE(locked("Bonus"));
}

TEST_F(Gates, RefuseAPanelWithoutThePlacesTheyWork)
{
    // Canvas points at a place with neither a child nor an Animator, and Canvas2 at one with too
    // few children. The three complaints must come from a single load, in whatever order.
    EXPECT_THAT(TryLoad(R"([{"template": "Game"}, {"name": "Shop", "template": "menus/Shop",
                  "set": {".:SelectCharacter.Vruk1": "/Shop", ".:SelectCharacter.Vruk2": "/Shop",
                          ".:SelectCharacter.Vruk3": "/Shop"}},
                 {"template": "menus/ModeSelect", "set": {".:UnlockCrown.CoinTiv": "/Shop",
                  ".:UnlockCrown.Canvas": "Modes/Sky", ".:UnlockCrown.Canvas2": "Levels"}}])"),
                testing::UnorderedElementsAre(testing::HasSubstr("needs Canvas to have a child"),
                                              testing::HasSubstr("needs Canvas2 to have at least 11 children"),
                                              testing::HasSubstr("needs an Animator on /ModeSelect/Modes/Sky")));
}

using Countdown = WorldTest;

TEST_F(Countdown, ShowsMinutesAndSecondsAndStopsAFrameAfterZero)
{
    // At 50 frames a second each step takes 0.02 seconds off the clock.
    fps = 50;
    Load(R"([{"name": "Clock", "components": [{"type": "Text"}, {"type": "CountdownTimer", "timeText": "."}]}])");
    CountdownTimer& timer = Get<CountdownTimer>("/Clock");
    const engine::Text& shown = Get<engine::Text>("/Clock");
    Step();
    // Being loaded does not start the clock; that takes TrueTime.
    EXPECT_FALSE(timer.timerIsRunning);
    timer.TrueTime();
    Step();
    EXPECT_EQ(shown.text, "00:09");
    ASSERT_TRUE(StepUntil([&] { return timer.timeRemaining <= 0; }, 11));
    EXPECT_EQ(shown.text, "00:00");
    // The frame that reaches zero still counts as running. The next one stops the timer and sets
    // the remainder to exactly 0.
    EXPECT_TRUE(timer.timerIsRunning);
    Step();
    EXPECT_FALSE(timer.timerIsRunning);
    EXPECT_EQ(timer.timeRemaining, 0);

    // After one frame about 75.88 seconds remain, which is 1 minute and 15.88 seconds, shown
    // without the fraction.
    timer.timeRemaining = 75.9f;
    timer.TrueTime();
    Step();
    EXPECT_EQ(shown.text, "01:15");
}

} // namespace
