/*
 * Covers the gorilla shop, then the thrower that earns coins for the same wallet. A purchase
 * touches two stores: the preferences hold what is bought and chosen, and save slot 0 holds the
 * coins. Tests therefore check both, and often boot again to see what was really kept. The Thrower
 * tests build small scenes of their own, while the MenuThrower test uses the real stand.
 */
#include "engine/physics/rigid_body.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "gameplay/features/menu_fixture.h"
#include "gameplay/features/select_character.h"
#include "gameplay/features/throw_prefab.h"
#include "support/full_disk.h"

namespace {

class Shop : public MenuTest {
protected:
    static SelectCharacter& shop() { return Get<SelectCharacter>("/Shop"); }
    static Button& choose() { return Get<Button>("/Shop/Choose"); }

    /// The model on the stand that shows, from 1.
    static int shown()
    {
        // Gives 0 when no model shows and -1 when more than one does, so comparing with a single
        // number also proves that the others are hidden.
        int which = 0;
        for (const int id : {1, 2, 3})
            if (active(std::array{"/Stand/Gorilla", "/Stand/GoldenGorilla", "/Stand/SnowGorilla"}[id - 1]))
                which = which ? -1 : id;
        return which;
    }

    /// Opens the shop from the main screen, as a player would.
    void Open()
    {
        Click("/Main/Buttons/Shop");
        StepSeconds(0.5);
    }

    // The colour is looked for both in the image and in the button's normal state, since the two
    // are separate fields.
    void ExpectButton(const std::string& label, Color color, bool interactable)
    {
        EXPECT_EQ(text("/Shop/Choose/Label"), label);
        EXPECT_EQ(Get<Image>("/Shop/Choose").color, color);
        EXPECT_EQ(choose().colors.normal, color);
        EXPECT_EQ(choose().interactable, interactable);
    }
};

TEST_F(Shop, TheFirstRunChoosesTheFreeGorillaAndGivesTheSlotANewGame)
{
    // No coins are given, so Boot writes nothing to slot 0 and the record loaded next was made by
    // the menu itself.
    Boot();
    ASSERT_TRUE(GameSaver::instance()->Load(0));
    EXPECT_EQ(shown(), 1);
    ExpectButton("Selected", k_green, false);
    const ColorBlock& colors = choose().colors;
    EXPECT_EQ(colors.highlighted, k_green);
    EXPECT_EQ(colors.selected, k_green);
    EXPECT_EQ(colors.pressed, (Color{0, 0.95f, 0, 0.95f}));
    EXPECT_EQ(colors.disabled, (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(text("/Shop/Wallet/Value"), "000");
    // 0 rather than the fallback -1 shows that the default choice was written down.
    EXPECT_EQ(preference("Vruk"), 0);
}

TEST_F(Shop, ABoughtGorillaIsPaidForChosenAndKeptForTheNextRun)
{
    Boot(600);
    Open();
    Click("/Shop/Models/Golden");
    EXPECT_EQ(shown(), 2);
    ExpectButton("Buy 500", k_red, true);
    // Looking at a model leaves the stored choice alone; the choose button changes it.
    EXPECT_EQ(preference("Vruk"), 0);

    Click("/Shop/Choose");
    EXPECT_EQ(wallet(), 100);
    EXPECT_EQ(text("/Shop/Wallet/Value"), "100");
    EXPECT_EQ(preference("BoughtVruk2"), 1);
    EXPECT_EQ(preference("Vruk"), 1);
    ExpectButton("Selected", k_green, false);

    // A second click of the model buys nothing more.
    Click("/Shop/Models/Gorilla");
    Click("/Shop/Models/Golden");
    EXPECT_EQ(wallet(), 100);

    Boot();
    EXPECT_EQ(shown(), 2);
    // The stand is numbered from 1 and Tiv from 0, so both lines mean the golden gorilla.
    EXPECT_EQ(shop().Tiv, 1);
    ExpectButton("Selected", k_green, false);
}

TEST_F(Shop, APurchaseNeedsTheWholePriceAndARefusalChangesNothing)
{
    const struct {
        int coins;
        int model;
        bool bought;
    } cases[] = {{1000, 3, true}, {999, 3, false}, {400, 2, false}, {500, 2, true}};
    for (const auto& [coins, model, bought] : cases) {
        // Preferences outlive Boot, so the purchase of an earlier case has to be cleared here. The
        // zeros also make a refusal read as 0 instead of -1.
        Boot(coins, {{"Vruk", 0}, {"BoughtVruk2", 0}, {"BoughtVruk3", 0}});
        model == 2 ? shop().Vruk2func() : shop().Vruk3func();
        choose().Click();
        // The prices are 500 for model 2 and 1000 for model 3. Having exactly the price is enough:
        // 500 coins buy model 2 and leave 0, while 999 do not buy model 3.
        EXPECT_EQ(wallet(), bought ? coins - (model == 2 ? 500 : 1000) : coins) << coins;
        EXPECT_EQ(preference(model == 2 ? "BoughtVruk2" : "BoughtVruk3"), bought ? 1 : 0) << coins;
        EXPECT_EQ(preference("Vruk"), bought ? model - 1 : 0) << coins;
        EXPECT_EQ(shown(), model);
        if (!bought) {
            ExpectButton("Not enough coins!", Color{0.6f, 0.6f, 0.6f, 1}, false);
        }
    }
}

TEST_F(Shop, APaymentOrAPurchaseThatCannotBeSavedBuysNothing)
{
    // The purchase is written to the preferences first, a few bytes; then the payment to the slot, a few hundred.
    for (const rlim_t room : {0, 100}) {
        SCOPED_TRACE(room);
        Boot(600);
        shop().Vruk2func();
        {
            const FullDisk full(room);
            choose().Click();
        }
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("cannot write")));
        // -1 means that the key is absent again, not that it was set to 0.
        EXPECT_EQ(preference("BoughtVruk2"), -1);
        ExpectButton("Could not save!", Color{0.6f, 0.6f, 0.6f, 1}, false);
        // Starting again reads what is on the disk, where the coins and the choice must be as
        // before the click.
        Boot();
        EXPECT_EQ(wallet(), 600);
        EXPECT_EQ(shown(), 1);
    }
}

TEST_F(Shop, AStoredChoiceThatWasNeverBoughtIsOnlyOffered)
{
    // "Vruk" names the third model but "BoughtVruk3" is missing, so the shop shows that model with
    // its price and does not treat it as owned.
    Boot(0, {{"Vruk", 2}});
    EXPECT_EQ(shown(), 3);
    ExpectButton("Buy 1000", k_red, true);
    EXPECT_EQ(shop().Tiv, 2);
}

TEST_F(Shop, ClosesOnTheChosenGorillaAndOpensOnItAgain)
{
    Boot(400);
    Open();
    Click("/Shop/Models/Golden");
    EXPECT_EQ(shown(), 2);
    Click("/Shop/Choose");
    ExpectButton("Not enough coins!", {0.6f, 0.6f, 0.6f, 1}, false);

    Click("/Shop/Back");
    StepSeconds(0.5);
    EXPECT_EQ(shown(), 1);
    Open();
    EXPECT_EQ(shown(), 1);
    ExpectButton("Selected", {0, 1, 0, 1}, false);
    EXPECT_EQ(preference("Vruk"), 0);
    EXPECT_EQ(wallet(), 400);
}

TEST_F(Shop, KeysKeepAPlaceToStartFromWhenThePurchaseIsRefused)
{
    Boot(400);
    Open();
    TapKey("Right");
    ASSERT_EQ(Service<Interface>().selected(), Find("/Shop/Models/Golden"));
    TapKey("Enter");
    TapKey("Down");
    ASSERT_EQ(Service<Interface>().selected(), Find("/Shop/Choose"));
    TapKey("Enter");
    EXPECT_EQ(text("/Shop/Choose/Label"), "Not enough coins!");
    // The refused button can no longer be used, so the selection has to move to something that
    // can, or the keys would have nowhere to go on from.
    EXPECT_EQ(Service<Interface>().selected(), Find("/Shop/Models/Golden"));
}

TEST_F(Shop, TheThrowerAndTheShopShareOneWalletWhateverCopiesTheyHold)
{
    // The wallet goes 490, plus 10 for a throw, less 500 for the gorilla, plus 10 again. Paying
    // from a stale copy at any step would give another total.
    Boot(490);
    ThrowPrefab& thrower = Get<ThrowPrefab>("/Stand/Thrower");
    Click("/Main/Buttons/Throw");
    EXPECT_EQ(wallet(), 500);
    shop().Vruk2func();
    choose().Click();
    EXPECT_EQ(wallet(), 0);
    thrower.SpawnAndThrow();
    EXPECT_EQ(wallet(), 10);
    EXPECT_EQ(thrower.data->levels.front().coins, 10);
    // The shop's copy still says 0 after the last throw, which shows that the copies may differ
    // while the slot is right.
    EXPECT_EQ(shop().data->levels.front().coins, 0);
    EXPECT_EQ(preference("BoughtVruk2"), 1);
}

using Thrower = WorldTest;

TEST_F(Thrower, ThrowsStraightWithoutSpreadPaysForEachThrowAndLetsTheCopyGo)
{
    // Without gravity the velocity is still the one given at the throw when it is checked a step
    // later.
    ProvideTemplate("Ball", R"({"components": [{"type": "SphereCollider", "radius": 0.2},
        {"type": "RigidBody", "gravity": false}]})");
    Load(R"([{"template": "Game"},
        {"name": "Thrower", "position": [0, 5, 0], "rotation": [0, 90, 0], "components": [
            {"type": "ThrowPrefab", "prefab": "Ball", "spawnPoint": ".", "spread": 0, "coinsText": "Coins"}],
         "children": [{"name": "Coins", "components": [{"type": "Text"}]}]}])");
    Step();
    ThrowPrefab& thrower = Get<ThrowPrefab>("/Thrower");
    EXPECT_EQ(Get<engine::Text>("/Thrower/Coins").text, "000");
    thrower.SpawnAndThrow();
    thrower.SpawnAndThrow();
    Step();
    const auto balls = FindComponents<RigidBody>();
    ASSERT_EQ(balls.size(), 2u);
    // The thrower is turned 90 degrees about y, so its forward axis z points along the world's x:
    // 5 forward and 10 up become {5, 10, 0}.
    EXPECT_THAT(balls.front()->velocity(), IsNear({5, 10, 0}, 1e-4f));
    EXPECT_EQ(Wallet(0).coins(), 20);
    EXPECT_EQ(Get<engine::Text>("/Thrower/Coins").text, "020");
    StepSeconds(3.1);
    EXPECT_TRUE(FindComponents<RigidBody>().empty());
}

using MenuThrower = MenuTest;

TEST_F(MenuThrower, TheCoinsComeToRestOnTheStandOrFallPastIt)
{
    Boot(0);
    ThrowPrefab& thrower = Get<ThrowPrefab>("/Stand/Thrower");
    for (int throws = 0; throws < 20; ++throws) {
        thrower.SpawnAndThrow();
        Step(3);
    }
    StepSeconds(1.5);
    constexpr float k_standRadius = 2.5f; // of the disc that shows
    constexpr float k_coinRadius = 0.35f;
    const Vec3 stand = Get<Transform>("/Stand").position();
    int onTheStand = 0;
    for (const Ref<RigidBody>& coin : FindComponents<RigidBody>()) {
        const Vec3 at = coin->object().transform().position();
        const float out = Length(Vec2(at.x - stand.x, at.z - stand.z));
        // A coin lower than this has fallen past the stand and may be anywhere. One that is higher
        // has to overlap the visible disc, so its centre lies at most 2.5 + 0.35 = 2.85 from the
        // middle.
        if (at.y > stand.y - k_coinRadius) {
            EXPECT_LE(out, k_standRadius + k_coinRadius)
                << "a coin held up at " << at.x << ", " << at.y << ", " << at.z;
            ++onTheStand;
        }
    }
    // Without this the test would also pass if every coin fell past.
    EXPECT_GT(onTheStand, 0);
}

TEST_F(Thrower, PaysNothingIntoASlotWithoutLevels)
{
    // Loaded first to have a GameSaver. The empty slot is saved before the thrower's scene loads,
    // so the thrower starts with a record that has no level to hold coins.
    Load(R"([{"template": "Game"}])");
    GameData empty = GameData::Create();
    empty.levels.clear();
    GameSaver::instance()->Save(empty, 0);
    Load(R"([{"template": "Game"}, {"name": "Thrower", "components": [
        {"type": "ThrowPrefab", "prefab": "props/ThrownCoin", "spawnPoint": "."}]}])");
    Step();
    Get<ThrowPrefab>("/Thrower").SpawnAndThrow();
    EXPECT_TRUE(GameSaver::instance()->Load(0)->levels.empty());
}

} // namespace
