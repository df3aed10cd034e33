#include "engine/ui/interface.h"
#include "gameplay/game/game.h"
#include "gameplay/game/game_saver.h"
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
    const auto push = [this](std::string_view action, Vec2 value = {1, 0}) {
        Step(2);
        Hold(action, value);
        Step();
        Release(action);
    };
    push("Navigate", {1, 0});
    push("Submit");
    const UISaveCard& second = *FindComponents<UISaveCard>().at(1);
    EXPECT_TRUE(GameSaver::instance()->Load(1));
    EXPECT_EQ(second.retries->text, "03");

    push("Navigate", {0, -1});
    push("Submit");
    EXPECT_FALSE(GameSaver::instance()->Load(1));
    EXPECT_EQ(Service<Interface>().selected(), &second.newGameButton->object());

    Step();
    Service<Interface>().Select(nullptr);
    Step();
    EXPECT_EQ(Service<Interface>().selected(), &second.newGameButton->object());
}

TEST_F(Menus, AHeldDirectionScrollsOneCardAndThenRepeats)
{
    LoadNamed("FileSelect");
    StepSeconds(1);
    Hold("Navigate");
    StepSeconds(0.45);
    EXPECT_EQ(Watched("/Menu/View:ScrollView.horizontalPosition"), "0.25");
    StepSeconds(1.5);
    Release("Navigate");
    StepSeconds(0.3);
    EXPECT_EQ(Watched("/Menu/View:ScrollView.horizontalPosition"), "1.0");
}

TEST_F(Menus, ALevelThatAsksForStarsIsOpenedByThemAlone)
{
    Load(R"([{"template": "Game", "set": {".:Game.levels": [
        {"locked": true}, {"locked": true, "requiredStars": 2}, {"locked": true, "requiredStars": 5}]}}])");
    Game::instance()->levels[0].stars = {true, false, true};
    LoadNamed("LevelSelect");
    Step();

    const auto cards = FindComponents<UILevelCard>();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_FALSE(cards[0]->play->interactable);
    EXPECT_FALSE(cards[0]->starsImages[1]->enabled());
    EXPECT_TRUE(cards[1]->play->interactable);
    EXPECT_FALSE(cards[2]->playContainer->active());
    EXPECT_EQ(cards[2]->missingStarsText->text, "3");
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

    Fader::instance()->FadeIn([&] { finished += "in"; });
    Flash::instance()->Trigger();
    StepSeconds(0.35);
    EXPECT_NEAR(Get<Image>("/Flash").color.a, 0.5f, 0.05f);
    StepSeconds(1);
    EXPECT_EQ(finished, "in");
    EXPECT_EQ(Get<Image>("/Flash").color.a, 0);
}

} // namespace
