/*
 * Drives the tap reward of the main menu through its money counter Point, the tap handler Tap_Coin
 * and the screen they update. A tap pays 5 and raises a second counter, money1, until a combo pays
 * a large sum and sets it back to 0. Money lives in the preferences, so a test can seed it through
 * Boot and read it back from storage. Labels and animators are read after a step, while Point's
 * counters and the stored value are checked straight after a tap.
 */
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/features/menu_fixture.h"
#include "gameplay/features/point.h"
#include "gameplay/features/tap_coin.h"
#include "support/screen_layout.h"

#include <limits>

namespace {

class Money : public MenuTest {
protected:
    // Runs before each test body, so a body that needs other preferences calls Boot a second time.
    Money() { Boot(); }

    void Tap() { Get<Tap_Coin>("/TapReward/Coin").CoinAnim(); }

    /// Whether the banner and the shaking camera are up instead of the normal camera.
    static bool comboShown()
    {
        // The cameras are checked against the banner at each call, so asking is itself a test of
        // all three.
        const bool banner = active("/TapReward/Combo");
        EXPECT_EQ(active("/ShakeCam"), banner);
        EXPECT_EQ(active("/Camera"), !banner);
        return banner;
    }

    // A key that was never stored reads as -1, which no tap total here can be confused with.
    static int stored() { return preference(Point::MONEY_KEY); }
};

TEST_F(Money, LooksUnlikeTheLevelsCoinsWhereverItShows)
{
    const Texture* coin = Get<Image>("/Main/Wallet/Icon").sprite.get();
    ASSERT_TRUE(coin);
    for (const char* money : {"/TapReward/Money/Icon", "/TapReward/Coin", "/ModeSelect/Modes/Bonus/Coin"}) {
        ASSERT_TRUE(Get<Image>(money).sprite) << money;
        EXPECT_NE(Get<Image>(money).sprite.get(), coin) << money;
    }
}

TEST_F(Money, TheBanknoteLiesWhollyInsideItsPicture)
{
    const Texture& note = *Get<Image>("/TapReward/Coin").sprite;
    const Pixels pixels = PaintTexture(note.size, note.layers);
    // Keeps the largest alpha found on the border, so one visible border pixel is enough to fail.
    // Pixels take four bytes in rows: with a width of 10, the alpha of x 2, y 1 is at 4 * 12 + 3 =
    // 51.
    int edgeAlpha = 0;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const bool edge = x == 0 || y == 0 || x == pixels.width - 1 || y == pixels.height - 1;
            if (edge)
                edgeAlpha = std::max<int>(edgeAlpha, pixels.rgba[4 * (y * pixels.width + x) + 3]);
        }
    }
    EXPECT_EQ(edgeAlpha, 0) << "the frame cuts the note";
}

TEST_F(Money, TheRisingRewardStaysClearOfTheComboBanner)
{
    for (int tap = 1; tap <= 10; ++tap) {
        Tap();
        StepSeconds(0.1);
    }
    ASSERT_TRUE(comboShown());
    // The tenth tap raised the banner and the twelfth would take it down, so the eleventh is the
    // one whose reward rises while the banner is up.
    Tap();
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        EXPECT_TRUE(SeenApart(*Find("/TapReward/Plus"), *Find("/TapReward/Combo/Banner"))) << "frame " << frame;
    }
}

TEST_F(Money, TwelveTapsPayTheSmallComboWhichIsStoredAtOnce)
{
    for (int tap = 1; tap <= 12; ++tap) {
        Tap();
        EXPECT_EQ(comboShown(), tap == 10 || tap == 11) << "tap " << tap;
        if (tap == 9) {
            EXPECT_EQ(Point::money(), 45);
        }
    }
    // 12 taps of 5 make 60, and the combo adds 100000. It is paid on the twelfth tap, not when the
    // banner appears on the tenth.
    EXPECT_EQ(Point::money(), 100060);
    EXPECT_EQ(Point::money1(), 0);
    EXPECT_EQ(text("/TapReward/Taps/Goal"), "/30");
    EXPECT_EQ(text("/TapReward/Combo/Banner"), "COMBO!");
    EXPECT_EQ(stored(), 100060);

    Step();
    EXPECT_EQ(text("/TapReward/Money/Value"), "100060");
    EXPECT_EQ(text("/TapReward/Taps/Value"), "0");
    Boot();
    EXPECT_EQ(Point::money(), 100060);
    EXPECT_EQ(Point::money1(), 0);
}

TEST_F(Money, AboveAHundredThousandTheBigComboTakesThirtyTwoTaps)
{
    Boot({}, {{Point::MONEY_KEY, 150000}});
    for (int tap = 1; tap <= 32; ++tap) {
        Tap();
        EXPECT_EQ(comboShown(), tap == 30 || tap == 31) << "tap " << tap;
        if (tap == 30) {
            EXPECT_EQ(text("/TapReward/Combo/Banner"), "COMBO = 200.000");
        }
    }
    // 150000 + 160 + 200000 = 350160.
    EXPECT_EQ(Point::money(), 150000 + 32 * 5 + 200000);
    EXPECT_EQ(stored(), Point::money());
    EXPECT_EQ(Point::money1(), 0);
    EXPECT_EQ(text("/TapReward/Combo/Banner"), "COMBO = 200.000");
}

TEST_F(Money, EachTapPlaysItsEffectsAndTheTextAlternates)
{
    for (const bool coinTrue : {false, true, false}) {
        Tap();
        Step();
        EXPECT_EQ(Get<Animator>("/TapReward/Plus").state(), "Coin_text_Anim");
        EXPECT_EQ(Get<Animator>("/TapReward/Plus").parameter("CoinTrue"), coinTrue);
        EXPECT_EQ(Get<Animator>("/TapReward/Ring").state(), "kloreffect");
        EXPECT_EQ(Get<Animator>("/TapReward/Glow").state(), "Bg_effect");
    }
    EXPECT_EQ(Point::money1(), 3);
    EXPECT_EQ(stored(), 15);
}

TEST_F(Money, GrantsAndChargesMayGoBelowZeroButStopAtTheEndsOfTheRange)
{
    using Limits = std::numeric_limits<int>;
    // Columns are the money before, the Point method called by name, and the money after. The last
    // three rows would overflow an int: the maximum less 10, plus 20, has to stop at the maximum.
    const struct {
        int before;
        const char* operation;
        int after;
    } cases[] = {
        {100, "MinusLuxHome", -499900},
        {0, "AddCoin500000", 500000},
        {0, "AddCoin300000", 300000},
        {0, "AddCoin20", 20},
        {0, "Mission_1_TakeMoney_50000", 50000},
        {0, "Mission_1_TakeMoney_30000", 30000},
        {0, "AddRewardCoin", 5000},
        {0, "AddRewardCoin10000", 10000},
        {0, "AddRewardCoin20000", 20000},
        {0, "MinusFuel", -1000},
        {0, "MinusTeleport", -2000},
        {0, "InApp_Money1", 30000},
        {0, "InApp_Money2", 80000},
        {0, "InApp_PRO", 300000},
        {0, "InApp_VIP", 500000},
        {Limits::max() - 10, "AddCoin20", Limits::max()},
        {Limits::min() + 10, "MinusLuxHome", Limits::min()},
        {Limits::max(), "Mission_1_TakeMoney_5", Limits::max()},
    };
    for (const auto& [before, operation, after] : cases) {
        Point::UpdateMoney(before);
        Call(std::string("/TapReward:Point.") + operation);
        EXPECT_EQ(Point::money(), after) << operation;
        EXPECT_EQ(stored(), after) << operation;
    }
}

} // namespace
