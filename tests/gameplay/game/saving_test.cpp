/*
 * Exercises saving from end to end, through GameSaver, Wallet, the running Game and the levels
 * that feed it. The Saving tests run once for each of the three storage modes, and the Flow tests
 * in one. Boot stands for a new process: state in memory goes, the data folder stays, so what is
 * read after it came from storage. Failures are brought about for real, with a full disk, no free
 * descriptors or a killed process. The errors they log are taken by the test that caused them.
 */
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "gameplay/game/game_loader.h"
#include "gameplay/game/game_saver.h"
#include "gameplay/game/wallet.h"
#include "gameplay/level/level_control.h"
#include "gameplay/level/level_controller.h"
#include "support/full_disk.h"
#include "support/no_free_descriptors.h"
#include "support/world_fixture.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace VORDANE::Trellwick;
using Mode = GameSaver::Mode;

namespace {

// GetParam gives the storage mode under test, which Boot hands to the new saver.
class Saving : public WorldTest, public testing::WithParamInterface<Mode> {
protected:
    Saving() { Boot(); }

    /// As a new process would begin.
    void Boot()
    {
        Restart();
        ProvideScene("Level0",
                     R"([{"template": "Game"}, {"template": "Level"}, {"template": "Hero", "position": [0, 1.01, 0]},
            {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]}])");
        Load(R"([{"template": "Game"}])");
        // The saver comes with the Game template, so its mode can be set only after that has
        // loaded.
        saver().mode = GetParam();
    }

    // These look the object up at each call, because Boot and scene loads replace what an older
    // reference pointed to.
    static Game& game() { return *Game::instance(); }
    static GameSaver& saver() { return *GameSaver::instance(); }
    static LevelController& level() { return Get<LevelController>("/Level"); }
    static Player& hero() { return Get<Player>("/Hero"); }
    static std::string Shown(const std::string& counter) { return Get<Text>("/Level/HUD/" + counter + "/Value").text; }

    std::string slotFile() const
    {
        // The order must match the enumerators of Mode, whose value is the index. In the last mode
        // the slots share the preferences file.
        constexpr const char* names[] = {"save_0.data", "save_0.json", "preferences.json"};
        return dataFolder / names[static_cast<int>(GetParam())];
    }

    void AwaitScene(const std::string& scene)
    {
        // Both conditions are needed, since the name alone does not tell that loading has ended. A
        // failed assertion leaves just this function, and the calling test goes on.
        ASSERT_TRUE(StepUntil(
            [&] { return GameLoader::instance()->currentScene() == scene && !GameLoader::instance()->isLoading(); }));
        StepSeconds(0.5);
    }

    void PlayFirstLevel()
    {
        GameLoader::instance()->Load("Level0");
        AwaitScene("Level0");
    }
};

INSTANTIATE_TEST_SUITE_P(Modes, Saving, testing::Values(Mode::Binary, Mode::JSON, Mode::PlayerPrefs));

TEST_P(Saving, SlotsOutliveTheProcessUntilDeleted)
{
    const GameData data = GameData::Create();
    for (const int slot : {0, 1, 4})
        ASSERT_TRUE(saver().Save(data, slot));
    EXPECT_TRUE(std::filesystem::exists(slotFile()));
    saver().Delete(0);
    // Slot 2 was never saved; deleting an empty slot must do no harm to its neighbours.
    saver().Delete(2);
    Boot();
    EXPECT_THAT(saver().LoadList(), testing::ElementsAre(std::nullopt, data, std::nullopt, std::nullopt, data));
}

TEST_P(Saving, ADamagedSlotIsKeptEvenIfNobodyReadItFirst)
{
    // In PlayerPrefs mode a slot is a text under its number, so the damage goes into that key
    // instead of a file. WriteFile returns an error, hence ASSERT_FALSE for success.
    if (GetParam() == Mode::PlayerPrefs)
        Service<Preferences>().SetText("0", "ruin");
    else
        ASSERT_FALSE(WriteFile(slotFile(), "ruin"));

    // Nothing has loaded the slot yet, so the save itself has to notice the damage and set the old
    // content aside under ".damaged".
    ASSERT_TRUE(saver().Save(GameData::Create(), 0));
    EXPECT_EQ(TakeWarnings().size(), 1u);
    std::string kept;
    if (GetParam() == Mode::PlayerPrefs)
        kept = Service<Preferences>().GetText("0.damaged").value();
    else
        ASSERT_FALSE(ReadFile(slotFile() + ".damaged", kept));
    EXPECT_EQ(kept, "ruin");
}

TEST_P(Saving, ASlotThatCannotBeReadNowIsKeptAndNotSavedOverForTheRun)
{
    Wallet(0).Open();
    const GameData stored = Wallet(0).Add(40).value();
    // Forgets the record in memory, so the Load below has to open the file, which fails without
    // descriptors.
    Boot();
    const auto refused = testing::AllOf(testing::HasSubstr("cannot write " + slotFile()),
                                        testing::HasSubstr("it could not be read in this run"));
    // Matched only once there are descriptors again, which the sanitizers' checks of the matchers need.
    std::vector<std::string> readErrors, saveErrors;
    {
        const NoFreeDescriptors exhausted;
        EXPECT_EQ(saver().Load(0), std::nullopt);
        readErrors = TakeErrors();
        EXPECT_FALSE(saver().Save(GameData::Create(), 0));
        saveErrors = TakeErrors();
    }
    EXPECT_THAT(readErrors, testing::ElementsAre(testing::HasSubstr("cannot read " + slotFile())));
    EXPECT_THAT(saveErrors, testing::Each(refused));
    EXPECT_TRUE(TakeWarnings().empty()) << "not damaged";

    // Readable again, but what was shown as empty in this run must not be replaced by a new game.
    Wallet(0).Open();
    // Descriptors are free again, yet the failed read still bars this slot until the next Boot.
    EXPECT_FALSE(saver().Save(GameData::Create(), 0));
    EXPECT_FALSE(Wallet(0).Spend(10));
    EXPECT_FALSE(std::filesystem::exists(slotFile() + ".damaged"));

    Boot();
    // Each also accepts an empty list, so this checks what the errors say and not how many there
    // are.
    EXPECT_THAT(TakeErrors(), testing::Each(refused));
    EXPECT_EQ(saver().Load(0), stored);
}

TEST_P(Saving, AFailedWriteIsReportedAndChangesNothing)
{
    const GameData old = Wallet(0).Open();
    {
        const FullDisk full;
        EXPECT_FALSE(Wallet(0).Add(5));
    }
    EXPECT_EQ(TakeErrors().size(), 1u);
    Boot();
    // The whole record is compared, so a changed date would fail as well as changed coins.
    EXPECT_EQ(saver().Load(0), old);
}

TEST_P(Saving, APlayerIsToldOnceWhenSavingFailsAndAgainAfterASaveThatWorked)
{
    PlayFirstLevel();
    const SceneObject& notice = *Find("/Game/SaveNotice/Plate");
    EXPECT_FALSE(notice.active());
    // Takes one coin with the disk full or not. The optional keeps the disk full until the lambda
    // returns, so the step is covered too.
    const auto takeCoin = [this](bool diskFull) {
        std::optional<FullDisk> full;
        if (diskFull)
            full.emplace();
        level().AddCoins(1);
        Step();
    };
    takeCoin(true);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("cannot write")));
    EXPECT_TRUE(notice.active());
    EXPECT_EQ(Shown("Coins"), "001") << "play goes on";
    StepSeconds(7);
    EXPECT_FALSE(notice.active());
    takeCoin(true);
    TakeErrors();
    EXPECT_FALSE(notice.active()) << "once";
    // A save that works arms the notice again, so the next failure shows it although the one
    // before did not.
    takeCoin(false);
    takeCoin(true);
    TakeErrors();
    EXPECT_TRUE(notice.active());
}

TEST_P(Saving, APlayerIsToldWhenMoneyCannotBeSaved)
{
    PlayFirstLevel();
    {
        const FullDisk full;
        // Setting the value does not write it, so the disk must stay full through the step.
        Service<Preferences>().SetInt("player_money", Service<Preferences>().GetInt("player_money") + 5);
        Step();
    }
    Step(); // The preferences are written at the end of the frame, after the notice looked.
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("cannot write")));
    EXPECT_TRUE(Find("/Game/SaveNotice/Plate")->active());
}

TEST_P(Saving, AKilledProcessLeavesAWholeRecord)
{
    Wallet(0).Open();
    for (int round = 0; round < 12; ++round) {
        const int before = Wallet(0).coins();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child adds coins until it is killed and never leaves this loop, so it cannot run the
        // parent's checks.
        while (child == 0)
            Wallet(0).Add(1);
        // The wait grows from 500 to 4570 microseconds over the 12 rounds, so that the kill falls
        // at different moments of a write.
        usleep(500 + 370 * round);
        kill(child, SIGKILL);
        // The child has to be gone before Boot, or it could still write while the parent reads.
        waitpid(child, nullptr, 0);

        Boot();
        ASSERT_TRUE(saver().Load(0));
        // The child may have finished no addition or many, so the coins are bounded from below
        // alone.
        EXPECT_GE(Wallet(0).coins(), before);
    }
}

TEST_P(Saving, TheGameAndTheWalletNeverUndoEachOther)
{
    Wallet(0).Open();
    game().LoadState(0, Wallet(0).Add(100).value());
    PlayFirstLevel();
    level().AddCoins(30);
    level().CollectStar(2);
    level().ConsolidateScore();
    EXPECT_EQ(Wallet(0).coins(), 130);

    EXPECT_FALSE(Wallet(0).Spend(131));
    // 100 + 30 = 130, so spending 131 is refused and spending 125 leaves 5. The coin added next by
    // the level makes 6, where a game that saved its own old count would bring back 131.
    EXPECT_TRUE(Wallet(0).Spend(125));
    level().AddCoins(1);
    // The star came through the game and must survive the payment made through the wallet.
    EXPECT_EQ(saver().Load(0)->TotalStars(), 1);
    level().ConsolidateScore();
    EXPECT_EQ(Wallet(0).coins(), 6);

    // 6 + INT_MAX would overflow, so the wallet, the score and the display all stop at INT_MAX.
    level().AddCoins(INT_MAX);
    EXPECT_EQ(Wallet(0).coins(), INT_MAX);
    EXPECT_EQ(LevelScore::instance()->coins(), INT_MAX);
    EXPECT_EQ(Shown("Coins"), "2147483647");
}

TEST_P(Saving, AGameThatLoadedNoSlotFoldsIntoTheStoredOne)
{
    GameData stored = GameData::Create();
    stored.levels[0] = {false, 10, 20, {true, false, false}};
    stored.levels[1] = {false, 7, 50, {false, true, false}};
    saver().Save(stored, 0);

    game().levels[0].LoadState({false, 12, 30, {false, false, true}});
    EXPECT_TRUE(game().RequestSaving());

    const GameData saved = saver().Load(0).value();
    // The first level gets the game's 12 coins, the shorter time of 20 and the stars of both
    // records. The second level and the creation date come from the slot unchanged.
    stored.levels[0] = {false, 12, 20, {true, false, true}};
    EXPECT_EQ(saved.levels, stored.levels);
    EXPECT_EQ(saved.createdAt, stored.createdAt);
}

TEST_P(Saving, FromANewGameToAFinishedLevel)
{
    LoadNamed("FileSelect");
    Step(2);
    for (int press = 0; press < 2; ++press) { // New game, then play.
        Tap("Submit");
        Step(2);
    }
    AwaitScene("LevelSelect");
    Click("/Menu/View/Cards/Card/Play");
    AwaitScene("Level0");

    Tap("Pause");
    const float pausedAt = LevelScore::instance()->time();
    StepSeconds(1);
    EXPECT_EQ(LevelScore::instance()->time(), pausedAt);
    Tap("Submit");
    EXPECT_FALSE(LevelPauser::instance()->paused());

    level().AddCoins(4);
    level().CollectStar(1);
    hero().Die();
    // The inputs are still off after 3.3 seconds and on again after 3.7, so the hero returns
    // between the two.
    StepSeconds(3.3);
    EXPECT_FALSE(hero().inputs().enabled());
    StepSeconds(0.4);
    EXPECT_TRUE(hero().inputs().enabled());
    EXPECT_EQ(LevelScore::instance()->coins(), 0);
    // Retries "02", health "3" and coins "004" in one string: the coins stay on the display
    // although the score's own count went back to 0.
    EXPECT_EQ(Shown("Retries") + Shown("Health") + Shown("Coins"), "023004");

    // Read with no step before Finish, so the saved time can be compared exactly.
    const float time = LevelScore::instance()->time();
    level().Finish();
    AwaitScene("LevelSelect");

    Boot();
    const GameData saved = saver().Load(0).value();
    EXPECT_EQ(saved.retries, 2);
    EXPECT_EQ(saved.levels[0], (LevelData{false, 4, time, {false, true, false}}));
    EXPECT_FALSE(saved.levels[1].locked);
}

// A class of its own, so that these tests can be given one mode instead of all three.
class Flow : public Saving {};

INSTANTIATE_TEST_SUITE_P(Binary, Flow, testing::Values(Mode::Binary));

TEST_P(Flow, GameOverAndRestartReloadOnTime)
{
    PlayFirstLevel();
    game().retries(0);
    const auto expectReloadAfter = [this](double seconds) {
        // Turns false once the hero is destroyed, which proves that the scene was really replaced
        // and not just named again.
        const Ref<Player> old = hero();
        // Brackets the delay by a tenth of a second: for 5, no loading at 4.9 and loading at 5.1.
        StepSeconds(seconds - 0.1);
        EXPECT_FALSE(GameLoader::instance()->isLoading());
        StepSeconds(0.2);
        EXPECT_TRUE(GameLoader::instance()->isLoading());
        AwaitScene("Level0");
        EXPECT_FALSE(old);
        EXPECT_EQ(Shown("Retries"), "00");
    };
    hero().Die();
    expectReloadAfter(5);
    // Paused first, so the restart's delay has to run out even while the level is paused.
    level().Pause(true);
    level().Restart();
    expectReloadAfter(0.5);
}

TEST_P(Flow, ADisplayFromAnEarlierSceneHearsNothing)
{
    PlayFirstLevel();
    // Its text lives on in the game object, where anything that it heard would show.
    Get<Transform>("/Level/HUD/Retries").SetParent(game().transform());
    const Text& earlier = Get<Text>("/Game/Retries/Value");
    game().retries(5);
    ASSERT_EQ(earlier.text, "05");

    GameLoader::instance()->Load("LevelSelect");
    AwaitScene("LevelSelect");
    PlayFirstLevel();
    game().retries(7);
    EXPECT_EQ(Shown("Retries"), "07");
    // The old text heard 5 while its level lived, so still showing "05" after 7 means that it was
    // unsubscribed and not that it never listened.
    EXPECT_EQ(earlier.text, "05");
}

TEST_P(Flow, ASceneThatCannotBeLoadedLeavesTheLoaderIdle)
{
    GameLoader::instance()->Load("Nowhere");
    // An unknown scene leaves no name to wait for, so this waits on whatever scene is current
    // until loading ends.
    AwaitScene(GameLoader::instance()->currentScene());
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_EQ(Get<Animator>("/Game/Loading").state(), "Hide");
    PlayFirstLevel();
}

} // namespace
