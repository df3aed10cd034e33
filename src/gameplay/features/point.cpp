/*
 * Keeps the money and the tap counter in one Purse service, so each Point reads and changes the
 * same two numbers. Grants and charges go through Grant to UpdateMoney, which writes the
 * preferences and then the Purse. OnFrame copies both numbers into the texts, so no change has to
 * announce itself. The tap reward adds its 5 first and then judges the combos by the new totals.
 */
#include "gameplay/features/point.h"

#include "engine/content/declaration.h"
#include "engine/storage/preferences.h"
#include "gameplay/core/clamped_sum.h"

using VORDANE::Trellwick::ClampedSum;

namespace {

// The small combo pays on this tap while the money is at most k_bigMoney; the big one pays on its own tap beyond it.
constexpr int k_smallBanner = 10;
constexpr int k_smallTap = 12;
constexpr int k_smallBonus = 100000;
constexpr int k_bigBanner = 30;
constexpr int k_bigTap = 32;
constexpr int k_bigBonus = 200000;
constexpr int k_bigMoney = 100000;

struct Purse {
    Ref<Point> instance;
    int money = 0;
    int money1 = 0;
};

Purse& purse()
{
    return Service<Purse>();
}

/// The banner's words are on its first child, or further down.
Ref<Text> BannerText(const SceneObject& banner)
{
    // A banner without children gives an empty reference, which the caller checks before writing.
    const auto& children = banner.transform().children();
    return children.empty() ? nullptr : children.front()->GetComponentInChildren<Text>();
}

} // namespace

void Point::Declare(Declaration<Point>& type)
{
    type.Setting("moneyText", &Point::moneyText);
    type.Setting("moneyText_1", &Point::moneyText_1);
    type.Heading("Tap reward");
    type.Setting("ShakeCam", &Point::ShakeCam).Tooltip("These four only the tap reward needs.");
    type.Setting("NormCam", &Point::NormCam);
    type.Setting("ComboText", &Point::ComboText);
    type.Setting("DropText", &Point::DropText);
    type.Property("money", [](const Point&) { return money(); });
    type.Property("money1", [](const Point&) { return money1(); });
    type.Call("Mission_1_TakeMoney_5", &Point::Mission_1_TakeMoney_5);
    type.Call("AddCoin500000", &Point::AddCoin500000);
    type.Call("AddCoin300000", &Point::AddCoin300000);
    type.Call("AddCoin20", &Point::AddCoin20);
    type.Call("MinusLuxHome", &Point::MinusLuxHome);
    type.Call("Mission_1_TakeMoney_50000", &Point::Mission_1_TakeMoney_50000);
    type.Call("Mission_1_TakeMoney_30000", &Point::Mission_1_TakeMoney_30000);
    type.Call("AddRewardCoin", &Point::AddRewardCoin);
    type.Call("AddRewardCoin10000", &Point::AddRewardCoin10000);
    type.Call("AddRewardCoin20000", &Point::AddRewardCoin20000);
    type.Call("MinusFuel", &Point::MinusFuel);
    type.Call("MinusTeleport", &Point::MinusTeleport);
    type.Call("InApp_Money1", &Point::InApp_Money1);
    type.Call("InApp_Money2", &Point::InApp_Money2);
    type.Call("InApp_PRO", &Point::InApp_PRO);
    type.Call("InApp_VIP", &Point::InApp_VIP);
}
REGISTER_TYPE(Point);

Ref<Point> Point::instance()
{
    return purse().instance;
}

int Point::money()
{
    return purse().money;
}

int Point::money1()
{
    return purse().money1;
}

void Point::UpdateMoney(int money)
{
    Service<Preferences>().SetInt(MONEY_KEY, money);
    purse().money = money;
}

void Point::UpdateMoney1(int money1)
{
    // Held in the Purse alone, so the count carries on when another Point is created, but not into
    // the next run of the game.
    purse().money1 = money1;
}

void Point::Grant(int amount)
{
    // Charges arrive as negative amounts: a charge of 1000 on 400 leaves -600.
    UpdateMoney(ClampedSum(money(), amount));
}

void Point::OnCreate()
{
    purse().instance = this;
    // UpdateMoney stores each change as it is made, so reading the money back here for a later
    // Point does not lose what was earned.
    purse().money = Service<Preferences>().GetInt(MONEY_KEY);
}

void Point::OnFrame()
{
    if (moneyText)
        moneyText->text = std::to_string(money());
    if (moneyText_1)
        moneyText_1->text = std::to_string(money1());
}

void Point::Mission_1_TakeMoney_5()
{
    Grant(5);
    UpdateMoney1(money1() + 1);

    // From 0 money, the banner appears on tap 10 and tap 12 pays: 60 + 100000 = 100060. That is
    // beyond k_bigMoney, so the next combo is the big one.
    if (money1() >= k_smallBanner && money() <= k_bigMoney) {
        ShowCombo(true);
        if (money1() >= k_smallTap) {
            // Each bonus is stored at once, so that quitting or another scene's Point cannot lose it.
            Grant(k_smallBonus);
            // The reset also keeps the block below from acting on the same tap. With the counter
            // at 31 and 50000 held, the bonus lifts the money past k_bigMoney, and only the zeroed
            // counter stops the big banner.
            UpdateMoney1(0);
            DropText->text = "/30";
            ShowCombo(false);
        }
    }

    // Going on from 100060, the banner comes on tap 30 and tap 32 pays: 100060 + 160 + 200000 =
    // 300220.
    if (money1() >= k_bigBanner && money() >= k_bigMoney) {
        ShowCombo(true);
        if (const Ref<Text> banner = BannerText(*ComboText))
            banner->text = "COMBO = 200.000";
        if (money1() >= k_bigTap) {
            Grant(k_bigBonus);
            ShakeCam->active(false);
            NormCam->active(true);
            UpdateMoney1(0);
            DropText->text = "/30";
            ComboText->active(false);
        }
    }
}

void Point::ShowCombo(bool shown)
{
    ComboText->active(shown);
    ShakeCam->active(shown);
    NormCam->active(!shown);
}
