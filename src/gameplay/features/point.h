#pragma once

#include "engine/ui/text.h"
#include "gameplay/core/vocabulary.h"

/// The player's money, which lasts between runs: it shows it, pays the tap reward with its combos, and offers the
/// fixed grants and charges that buttons are wired to. Money may go below zero; at the ends of the int range it stops.
class Point : public Component {
public:
    static void Declare(Declaration<Point>& type);

    static constexpr const char* MONEY_KEY = "player_money";

    /// The last one created. All share the money and the tap counter, which belong to the running game.
    static Ref<Point> instance();
    static int money();
    /// Taps of the combo under way; it is never stored.
    static int money1();

    /// Stores the money, and then holds it.
    static void UpdateMoney(int money);
    static void UpdateMoney1(int money1);

    Ref<Text> moneyText;
    Ref<Text> moneyText_1;
    Ref<SceneObject> ShakeCam;
    Ref<SceneObject> NormCam;
    Ref<SceneObject> ComboText; ///< Its first child carries the banner's text.
    Ref<Text> DropText;         ///< After the tap counter.

    /// The tap reward: 5 a tap, and a bonus on the 12th tap of a combo, or the 32nd once there is more than 100000.
    void Mission_1_TakeMoney_5();

    void AddCoin500000() { Grant(500000); }
    void AddCoin300000() { Grant(300000); }
    void AddCoin20() { Grant(20); }
    void MinusLuxHome() { Grant(-500000); }
    void Mission_1_TakeMoney_50000() { Grant(50000); }
    void Mission_1_TakeMoney_30000() { Grant(30000); }
    void AddRewardCoin() { Grant(5000); }
    void AddRewardCoin10000() { Grant(10000); }
    void AddRewardCoin20000() { Grant(20000); }
    void MinusFuel() { Grant(-1000); }
    void MinusTeleport() { Grant(-2000); }
    void InApp_Money1() { Grant(30000); }
    void InApp_Money2() { Grant(80000); }
    void InApp_PRO() { Grant(300000); }
    void InApp_VIP() { Grant(500000); }

private:
    static void Grant(int amount);
    /// Shows the banner and the shaking camera, or puts the normal camera back.
    void ShowCombo(bool shown);

    void OnCreate() override;
    void OnFrame() override;
};
