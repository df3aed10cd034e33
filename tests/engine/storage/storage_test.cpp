/*
 * Checks that a file is replaced whole or not at all, and that stored preferences survive bad
 * content, failed reads and failed writes. ReadFile and WriteFile give back an error that is true
 * on failure, so ASSERT_FALSE on them means success. Preferences read their file at first use in a
 * world and write it at the end of a frame that changed a value, or on Save. A test therefore
 * calls Restart to have the file read afresh.
 */
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/full_disk.h"
#include "support/world_fixture.h"

#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

class StorageTest : public WorldTest {
protected:
    static std::string Contents(const fs::path& path)
    {
        std::string text;
        return ReadFile(path, text) ? "unreadable" : text;
    }

    const fs::path preferencesFile = dataFolder / "preferences.json";
};

TEST_F(StorageTest, AWriteReplacesTheWholeFileOrNothing)
{
    const fs::path file = dataFolder / "new/folder/save";
    ASSERT_FALSE(WriteFile(file, "a long first version"));
    // The hard link shares the first version's file. A write in place would show through both
    // names; a new file put under the name leaves the link with the old text.
    fs::create_hard_link(file, dataFolder / "old");
    ASSERT_FALSE(WriteFile(file, "second"));
    EXPECT_EQ(Contents(file), "second");
    EXPECT_EQ(Contents(dataFolder / "old"), "a long first version") << "it must not be written in place";
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);

    {
        const FullDisk full;
        EXPECT_EQ(WriteFile(file, "third"), std::errc::file_too_large);
    }
    EXPECT_EQ(Contents(file), "second");
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1) << "nothing may be left behind";
}

TEST_F(StorageTest, AWriteNeverGoesThroughALinkLeftWhereItsTemporaryFileWas)
{
    const fs::path outside = dataFolder / "outside";
    const fs::path folder = dataFolder / "data";
    const fs::path file = folder / "save_0.data";
    ASSERT_FALSE(WriteFile(outside, "precious"));
    ASSERT_FALSE(WriteFile(file, "old"));
    fs::create_symlink(outside, file.string() + ".tmp");
    // The first link has a fixed temporary name, this one a name with six varying characters. A
    // write through either would overwrite `outside`.
    fs::create_symlink(outside, folder / "save_0.data.Ab12Cd.tmp");

    ASSERT_FALSE(WriteFile(file, "new"));
    EXPECT_EQ(Contents(outside), "precious");
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(Contents(file), "new");

    // A folder with a matching name and a file that merely ends in .tmp both have to stay.
    fs::create_directory(folder / "kept.Ab12Cd.tmp");
    ASSERT_FALSE(WriteFile(folder / "notes.tmp", "the player's own"));
    RemoveLeftovers(folder);
    std::vector<std::string> left;
    for (const fs::directory_entry& each : fs::directory_iterator(folder))
        left.push_back(each.path().filename().string());
    // A directory is listed in no fixed order.
    std::ranges::sort(left);
    EXPECT_THAT(left, ElementsAre("kept.Ab12Cd.tmp", "notes.tmp", "save_0.data", "save_0.data.tmp"))
        << "only what a write of the game's own leaves is removed; the old fixed name is never opened now";
    // Removing the leftover took the link and not its target.
    EXPECT_EQ(Contents(outside), "precious");
}

TEST_F(StorageTest, TwoProcessesSavingOneFileNeverMeetInATemporaryFile)
{
    const fs::path file = dataFolder / "save_0.data";
    const auto saveOften = [&](char mark) {
        int failures = 0;
        for (int round = 0; round < 300; ++round)
            failures += WriteFile(file, std::string(64, mark)) ? 1 : 0;
        return failures;
    };
    const pid_t other = fork();
    // _exit keeps the child from running the test program's own clean-up a second time. The count
    // is capped because an exit status keeps 8 bits: 256 failures would read as 0.
    if (other == 0)
        _exit(std::min(saveOften('a'), 100));
    const int failures = saveOften('b');
    int status = 0;
    waitpid(other, &status, 0);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failures in the other process";
    EXPECT_THAT(Contents(file), testing::AnyOf(std::string(64, 'a'), std::string(64, 'b')));
}

TEST_F(StorageTest, PreferencesAreWrittenAtTheEndOfAFrameThatChangedThem)
{
    Service<Preferences>().SetInt("coins", 5);
    Service<Preferences>().SetText("name", "Ko \"ko\"");
    EXPECT_FALSE(fs::exists(preferencesFile));
    Step();
    EXPECT_THAT(Contents(preferencesFile), HasSubstr(R"("coins":5)"));

    Restart();
    EXPECT_EQ(Service<Preferences>().GetText("name"), "Ko \"ko\"");
    // The stored value is text, so asking for a number gives the fallback.
    EXPECT_EQ(Service<Preferences>().GetInt("name", -1), -1);
    fs::remove(preferencesFile);
    // 5 is what was read at the restart, so no write is due and the removed file does not come
    // back.
    Service<Preferences>().SetInt("coins", 5);
    Step();
    EXPECT_FALSE(fs::exists(preferencesFile)) << "nothing changed";
}

TEST_F(StorageTest, UnreadablePreferencesAreSetAsideAndNeverOverwritten)
{
    // Cut short, not an object, a value of an unsupported kind, and empty.
    for (const std::string damaged : {R"({"coins": 5)", "[5]", R"({"coins": 5, "odd": {}})", ""}) {
        Restart();
        ASSERT_FALSE(WriteFile(preferencesFile, damaged));
        // Must be asked for before the first use of Preferences, which moves the damaged file to
        // this name. The name has to be free in each round.
        const fs::path aside = DamagedName(preferencesFile);
        EXPECT_FALSE(fs::exists(aside));

        EXPECT_FALSE(Service<Preferences>().Has("coins"));
        Service<Preferences>().SetInt("coins", 1);
        Step();
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(aside.string())));
        EXPECT_EQ(Contents(aside), damaged);
    }
}

TEST_F(StorageTest, PreferencesThatCannotBeReadNowStayAsTheyAreForTheRun)
{
    // A folder in its place makes the read fail, as a lack of rights or of descriptors would.
    fs::create_directory(preferencesFile);
    EXPECT_FALSE(Service<Preferences>().Has("player_money"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot read " + preferencesFile.string() + ": Is a directory")));
    EXPECT_TRUE(fs::is_directory(preferencesFile)) << "not set aside";

    // Readable again, but what this run holds is not what is stored.
    const std::string stored = R"({"player_money":500,"BoughtVruk2":1})";
    fs::remove(preferencesFile);
    std::ofstream(preferencesFile) << stored;
    Service<Preferences>().SetInt("Vruk", 0);
    Step();
    EXPECT_FALSE(Service<Preferences>().Save());
    // One error comes from the end of the frame and one from Save. Writing what this run holds
    // would have lost the stored 500, so both are refused although the path could be written by
    // now.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot write"), HasSubstr("cannot write")));
    EXPECT_EQ(Contents(preferencesFile), stored);

    Restart();
    EXPECT_EQ(Service<Preferences>().GetInt("player_money"), 500);
}

TEST_F(StorageTest, AFailedSaveOfPreferencesIsReported)
{
    const FullDisk full;
    Service<Preferences>().SetInt("coins", 5);
    EXPECT_FALSE(Service<Preferences>().Save());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot write")));
}

} // namespace
