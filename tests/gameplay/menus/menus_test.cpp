/*
 * Plays the menus as a player would: a test loads a scene, by name or from inline JSON, feeds it
 * keys, a stick or a finger, steps frames, and then compares the widgets with the saved games.
 * Input and changes of selection take effect when frames are stepped, so the steps between two
 * actions are part of each test. Save slots, cards and levels are counted from 0. The later tests
 * walk from the file menu into a level and back with one device, and restart screen effects
 * halfway through.
 */
#include "engine/input/devices.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout.h"
#include "gameplay/game/game.h"
#include "gameplay/game/game_loader.h"
#include "gameplay/game/game_saver.h"
#include "gameplay/game/level_pauser.h"
#include "gameplay/game/wallet.h"
#include "gameplay/menus/card_lists.h"
#include "gameplay/widgets/fader.h"
#include "gameplay/widgets/flash.h"
#include "support/world_fixture.h"

using namespace VORDANE::Trellwick;

namespace {

using Menus = WorldTest;

TEST_F(Menus, TheKeysMakeAndDeleteAGameInTheSlotTheyAreOn)
{
    LoadNamed("FileSelect");
    // The press lasts a single frame, too short for a held direction to repeat. The two idle
    // frames before it let the scene or the last press settle first.
    const auto push = [this](std::string_view action, Vec2 value = {1, 0}) {
        Step(2);
        Hold(action, value);
        Step();
        Release(action);
    };
    push("Navigate", {1, 0});
    push("Submit");
    // One push to the right leads from card 0 to card 1, so the game is made in slot 1. The
    // reference is used again after the game is deleted: the card stays and merely changes what it
    // shows.
    const UISaveCard& second = *FindComponents<UISaveCard>().at(1);
    EXPECT_TRUE(GameSaver::instance()->Load(1));
    EXPECT_EQ(second.retries->text, "03");

    push("Navigate", {0, -1});
    push("Submit");
    EXPECT_FALSE(GameSaver::instance()->Load(1));
    EXPECT_EQ(Service<Interface>().selected(), &second.newGameButton->object());

    // With nothing selected, a direction would have no place to start from. The selection must
    // return within a frame, and to the button it was on rather than to the first card.
    Step();
    Service<Interface>().Select(nullptr);
    Step();
    EXPECT_EQ(Service<Interface>().selected(), &second.newGameButton->object());
}

TEST_F(Menus, ASlotThatCannotBeReadShowsSoAndSaysWhyANewGameThereIsRefused)
{
    // A folder with something in it stands where slot 2's file belongs: it can neither be read as
    // a file nor removed by a plain delete. It must exist before the scene loads, since the cards
    // report on their slots from then on.
    std::filesystem::create_directories(dataFolder / "save_2.data" / "in the way");
    LoadNamed("FileSelect");
    Step(2);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("cannot read")));
    const std::vector<Ref<UISaveCard>> cards = FindComponents<UISaveCard>();
    // Slot 1 has no file at all, which is an empty slot and no error; the single error taken above
    // is slot 2's.
    EXPECT_EQ(cards.at(1)->notice->text, "");
    EXPECT_EQ(cards.at(2)->notice->text, "This slot cannot be read.");

    cards.at(2)->newGameButton->Click();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("cannot write")));
    EXPECT_FALSE(cards.at(2)->isFilled());
    EXPECT_THAT(cards.at(2)->notice->text, testing::HasSubstr("cannot be read"));
    EXPECT_THAT(cards.at(2)->notice->text, testing::HasSubstr("No new game"));
    EXPECT_TRUE(std::filesystem::is_directory(dataFolder / "save_2.data")) << "kept as it is";
}

TEST_F(Menus, AHeldDirectionScrollsOneCardAndThenRepeats)
{
    LoadNamed("FileSelect");
    StepSeconds(1);
    Hold("Navigate");
    // One card of five is 1 / (5 - 1) = 0.25 of the way. After 0.45 s the first move has ended and
    // the repeat has not yet begun.
    StepSeconds(0.45);
    EXPECT_EQ(Watched("/Menu/View:ScrollView.horizontalPosition"), "0.25");
    StepSeconds(1.5);
    Release("Navigate");
    // The direction was held well past the last card's arrival: the view stops at 1.0 and does not
    // wrap round to the first.
    StepSeconds(0.3);
    EXPECT_EQ(Watched("/Menu/View:ScrollView.horizontalPosition"), "1.0");
}

TEST_F(Menus, TheCardInViewIsTheOneThatHoldsTheSelection)
{
    // The positions of the save card or level card that holds the selection, and of the one in view.
    const auto selectedAndShownCard = [this] {
        const Transform& cards = Get<Transform>("/Menu/View/Cards");
        int selected = -1;
        // Climbs from the selected object to the root; the ancestor directly under Cards is the
        // card. The index stays -1 if the selection is outside the cards.
        for (const Transform* each = &Service<Interface>().selected()->transform(); each; each = each->parent().get()) {
            if (each->parent() == &cards)
                selected = static_cast<int>(std::ranges::find(cards.children(), each) - cards.children().begin());
        }
        const float position = std::stof(Watched("/Menu/View:ScrollView.horizontalPosition"));
        // The scroll runs from 0 to 1 over one gap fewer than there are cards: with five, 0.25 * 4
        // gives card 1. Rounding picks the nearest card if the view is between two.
        return std::pair(selected, static_cast<int>(std::lround(position * (cards.children().size() - 1))));
    };
    // Scene, stick and the card expected after a short hold. A tilt of 0.3 is too little and 0.6
    // is enough; a stick mostly upwards does not move sideways, and left of the first card there
    // is nothing.
    const std::tuple<const char*, Vec2, int> cases[] = {
        {"FileSelect", {0.3f, 0}, 0},  {"FileSelect", {0.6f, 0}, 1}, {"FileSelect", {0.4f, 0.9f}, 0},
        {"FileSelect", {-0.6f, 0}, 0}, {"FileSelect", {0.1f, 0}, 0}, {"LevelSelect", {1, 0}, 1},
    };
    for (const auto& [scene, stick, card] : cases) {
        SCOPED_TRACE(testing::Message() << scene << " " << stick.x << ", " << stick.y);
        Restart();
        LoadNamed(scene);
        StepSeconds(1);
        Hold("Navigate", stick);
        StepSeconds(0.3);
        Release("Navigate");
        StepSeconds(0.3);
        EXPECT_EQ(selectedAndShownCard(), std::pair(card, card));
    }

    // However else the selection moves, the view follows.
    Service<Interface>().Select(&FindComponents<UILevelCard>().back()->play->object());
    StepSeconds(0.3);
    // The last of the three level cards, selected by code with no input at all.
    EXPECT_EQ(selectedAndShownCard(), std::pair(2, 2));
}

TEST_F(Menus, ALevelThatAsksForStarsIsOpenedByThemAlone)
{
    Load(R"([{"template": "Game", "set": {".:Game.levels": [
        {"locked": true}, {"locked": true, "requiredStars": 2}, {"locked": true, "requiredStars": 5},
        {"requiredStars": -1}, {"locked": true, "requiredStars": -1}]}}])");
    // Two stars in all: enough for the level that asks for 2, and 5 - 2 = 3 short for the next.
    // They are set before the level menu loads, so that its cards find them.
    Game::instance()->levels[0].stars = {true, false, true};
    LoadNamed("LevelSelect");
    Step();

    const auto cards = FindComponents<UILevelCard>();
    ASSERT_EQ(cards.size(), 5u);
    // Stars earned in a level do not open that level itself: it is locked and asks for none.
    EXPECT_FALSE(cards[0]->play->interactable);
    EXPECT_FALSE(cards[0]->starsImages[1]->enabled());
    EXPECT_TRUE(cards[1]->play->interactable);
    EXPECT_FALSE(cards[2]->playContainer->active());
    EXPECT_EQ(cards[2]->missingStarsText->text, "3");

    // No stars asked for: the level's own flag decides.
    EXPECT_TRUE(cards[3]->play->interactable);
    EXPECT_FALSE(cards[4]->play->interactable);
    EXPECT_TRUE(cards[4]->playContainer->active());
}

TEST_F(Menus, ACoinsDisplayShowsItsOwnSlotAsOfItsLastLook)
{
    Load(R"([{"template": "Game"},
        {"name": "Purse", "components": [{"type": "Text"}, {"type": "CoinsDisplay", "coinsText": ".", "saveIndex": 2}]}])");
    GameData data = GameData::Create();
    data.levels[0].coins = 5;
    data.levels[1].coins = 30;
    // Saved after the display is loaded but before its first frame, which is when it looks: 5 + 30
    // coins, padded to three digits.
    GameSaver::instance()->Save(data, 2);
    const std::string& shown = Get<Text>("/Purse").text;
    Step();
    EXPECT_EQ(shown, "035");

    // The 1000 coins go to the slot, not to the display, which keeps its old text until it is told
    // to load again. `shown` refers to the live text, so no new lookup is needed.
    Wallet(2).Add(1000);
    Step();
    EXPECT_EQ(shown, "035");
    Call("/Purse:CoinsDisplay.LoadCoins");
    EXPECT_EQ(shown, "1035");
}

TEST_F(Menus, AMobileRigWakesItsOwnChildrenEachTimeItIsEnabled)
{
    Load(R"([{"name": "Rig", "components": [{"type": "MobileRig"}],
              "children": [{"name": "Stick", "active": false, "children": [{"name": "Hint", "active": false}]}]}])");
    // The child is woken on load, but the grandchild keeps its own inactive flag.
    EXPECT_EQ(Watched("/Rig/Stick.active") + Watched("/Rig/Stick/Hint.active"), "truefalse");

    Call("/Rig:MobileRig.EnableRig", "false");
    EXPECT_FALSE(Find("/Rig/Stick")->active());
    // Switching the rig's object off and on wakes the child again, even though EnableRig had put
    // it to sleep.
    Find("/Rig")->active(false);
    Find("/Rig")->active(true);
    EXPECT_TRUE(Find("/Rig/Stick")->active());
}

/// From the saved games to a paused level and out again, with one device.
class MenuTour : public WorldTest {
protected:
    MenuTour()
    {
        // A small Level0 takes the place of the real one, so it must be provided before a test
        // opens that level.
        ProvideScene("Level0", R"([{"template": "Game"}, {"template": "Level"},
            {"template": "Hero", "position": [0, 1.01, 0]},
            {"template": "terrain/Block", "position": [0, -0.5, 0], "scale": [9, 1, 9]}])");
        LoadNamed("FileSelect");
        StepSeconds(1);
    }

    [[nodiscard]] bool ArrivesAt(std::string_view scene)
    {
        const GameLoader& loader = *GameLoader::instance();
        const bool arrived = StepUntil([&] { return loader.currentScene() == scene && !loader.isLoading(); });
        // Steps on after the scene is there, so that the next touch or key meets a menu at rest.
        // The result was taken before this second.
        StepSeconds(1);
        return arrived;
    }

    void Swipe(Vec2 from, Vec2 to)
    {
        Devices& devices = Service<Devices>();
        devices.Touch(PointerInput::Phase::Down, 7, from);
        // A frame passes before each move, so the press, the start and the halfway point are seen
        // apart: a swipe of 200 is at 0, 100 and 200. With `from` equal to `to`, the same path is
        // a tap.
        for (const float part : {0.0f, 0.5f, 1.0f}) {
            Step();
            devices.Touch(PointerInput::Phase::Move, 7, from + (to - from) * part);
        }
        devices.Touch(PointerInput::Phase::Up, 7, to);
        StepSeconds(0.5);
    }

    void Touch(Vec2 point) { Swipe(point, point); }
    static Vec2 Where(const Button& button) { return PlacementOf(button.object()).center(); }
};

TEST_F(MenuTour, ByTouch)
{
    const UISaveCard& card = *FindComponents<UISaveCard>().at(2);
    const Vec2 before = Where(*card.newGameButton);
    Swipe(before, before - Vec2(200, 0));
    EXPECT_FALSE(GameSaver::instance()->Load(2)) << "a swipe is no tap";

    // The place is asked for anew, since the swipe may have moved the card.
    Touch(Where(*card.newGameButton));
    EXPECT_TRUE(GameSaver::instance()->Load(2));
    Touch(Where(*card.loadButton));
    ASSERT_TRUE(ArrivesAt("LevelSelect"));

    Touch(Where(*FindComponents<UILevelCard>().at(2)->play));
    EXPECT_FALSE(GameLoader::instance()->isLoading()) << "it needs stars";
    Touch(Where(*FindComponents<UILevelCard>().at(0)->play));
    ASSERT_TRUE(ArrivesAt("Level0"));

    Tap("Pause");
    StepSeconds(1);
    Touch(CenterOf("/Level/Pause/Exit"));
    EXPECT_TRUE(ArrivesAt("LevelSelect"));
}

TEST_F(MenuTour, ByGamepad)
{
    TapKey("Gamepad/Right");
    // The first step right came from the pad's button, this one comes from the stick: together
    // they reach card 2. The stick is centred again before the hold could repeat.
    Service<Devices>().SetValue("Gamepad/LeftStick", {0.9f, 0.1f});
    Step(2);
    Service<Devices>().SetValue("Gamepad/LeftStick", {});
    TapKey("Gamepad/South");
    EXPECT_TRUE(GameSaver::instance()->Load(2));
    // The same button now loads the game just made, because the selection has moved on to the
    // filled card's load button.
    TapKey("Gamepad/South");
    ASSERT_TRUE(ArrivesAt("LevelSelect"));
    TapKey("Gamepad/South");
    ASSERT_TRUE(ArrivesAt("Level0"));

    TapKey("Gamepad/Start");
    ASSERT_TRUE(LevelPauser::instance()->paused());
    // Two steps down from the pause menu's first selection lead to the exit.
    for (const char* button : {"Gamepad/Down", "Gamepad/Down", "Gamepad/South"})
        TapKey(button);
    EXPECT_TRUE(ArrivesAt("LevelSelect"));
}

using Curtains = WorldTest;

TEST_F(Curtains, ANewFadeOrFlashReplacesTheRunningOne)
{
    Load(R"([{"name": "Fader", "components": [{"type": "Image", "color": [0, 0, 0, 0]}, {"type": "Fader"}]},
             {"name": "Flash", "components": [{"type": "Flash"}]}])");
    Step();
    std::string finished;
    Fader::instance()->FadeOut([&] { finished += "out"; });
    Flash::instance()->Trigger();
    StepSeconds(0.35);
    EXPECT_NEAR(Get<Image>("/Flash").color.a, 0.5f, 0.05f);

    // The fade out is still running here. Its callback must be dropped with it, so `finished` ends
    // as "in" and not "outin".
    Fader::instance()->FadeIn([&] { finished += "in"; });
    Flash::instance()->Trigger();
    StepSeconds(0.35);
    // Again half faded 0.35 s after the second trigger: the flash started over, where the first
    // one would be 0.7 s old by now.
    EXPECT_NEAR(Get<Image>("/Flash").color.a, 0.5f, 0.05f);
    StepSeconds(1);
    EXPECT_EQ(finished, "in");
    EXPECT_EQ(Get<Image>("/Flash").color.a, 0);
}

} // namespace
