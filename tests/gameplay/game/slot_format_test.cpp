/*
 * Pins down the stored form of a save record: the binary slot, the JSON text and the dates and
 * numbers shown to the player. Fixed sample files give the expected bytes, and round trips check
 * that what is written can be read. Damaged input must give either nothing or a record that
 * survives another save. These are plain tests without a scene, since the functions need just
 * their arguments.
 */
#include "engine/storage/files.h"
#include "gameplay/core/number_format.h"
#include "gameplay/game/binary_slot.h"
#include "gameplay/game/date_text.h"

#include <gmock/gmock.h>

#include <random>

using namespace VORDANE::Trellwick;

namespace {

/// The files were written by another implementation of the format.
std::string Sample(const std::string& name)
{
    // ReadFile returns an error, so false means success. After a failure the test goes on with
    // whatever was read.
    std::string bytes;
    EXPECT_FALSE(ReadFile(TRELLWICK_SOURCE_DIR "/tests/gameplay/slots/" + name + ".data", bytes));
    return bytes;
}

GameData Record(int retries, std::vector<LevelData> levels, std::string createdAt, std::string updatedAt)
{
    GameData data;
    data.retries = retries;
    data.levels = std::move(levels);
    data.createdAt = std::move(createdAt);
    data.updatedAt = std::move(updatedAt);
    return data;
}

const GameData k_newGame = Record(3, {{}}, "02/03/2024 14:05:00", "02/03/2024 14:05:01");
// The third level gives just its first field, locked, and leaves the rest at their defaults.
const GameData k_threeLevels =
    Record(2, {{false, 1234, 75.456f, {true, false, true}}, {false, 17, 203.5f, {false, true, false}}, {true}},
           "01/01/0001 00:00:00", "12/24/2026 09:30:15");

TEST(SlotFormat, BinaryAgreesWithAnotherImplementationByteForByte)
{
    EXPECT_EQ(WriteBinarySlot(k_newGame), Sample("new_game"));
    EXPECT_EQ(WriteBinarySlot(k_threeLevels), Sample("three_levels"));
    EXPECT_EQ(ReadBinarySlot(Sample("new_game")), k_newGame);
    EXPECT_EQ(ReadBinarySlot(Sample("three_levels")), k_threeLevels);
    EXPECT_EQ(ReadBinarySlot(Sample("shared_references")),
              Record(1, {{false, 40, 0, {true, false, true}}, {false, 2, 0, {true, false, true}}},
                     "02/03/2024 14:05:00", "02/03/2024 14:05:00"));
    // A well-formed file of another class has to give nothing, not a record with defaults.
    EXPECT_FALSE(ReadBinarySlot(Sample("other_class")));
}

TEST(SlotFormat, JsonIsCompactAndInStoredOrder)
{
    EXPECT_EQ(k_newGame.ToJson(),
              R"({"retries":3,"levels":[{"locked":false,"coins":0,"time":0.0,"stars":[false,false,false]}],)"
              R"("createdAt":"02/03/2024 14:05:00","updatedAt":"02/03/2024 14:05:01"})");
    EXPECT_EQ(GameData::FromJson(k_threeLevels.ToJson()), k_threeLevels);
}

TEST(SlotFormat, StarsAreCutOrPaddedToThree)
{
    // One star is padded to {true, false, false}, and of four the last is dropped. The date of 300
    // characters has a length that does not fit in one byte.
    const GameData odd =
        Record(0, {{.stars = {true}}, {.stars = {false, true, true, true}}}, std::string(300, 'x'), "");
    const GameData even =
        Record(0, {{.stars = {true, false, false}}, {.stars = {false, true, true}}}, odd.createdAt, "");
    EXPECT_EQ(ReadBinarySlot(WriteBinarySlot(odd)), even);
    EXPECT_EQ(GameData::FromJson(odd.ToJson()), even);
}

TEST(SlotFormat, DamageGivesNothingOrARecordThatCanBeSavedAgain)
{
    const auto check = [](const std::string& whole, auto read) {
        // Cutting a whole record short at any length, down to nothing, must be noticed.
        for (std::size_t size = 0; size < whole.size(); ++size)
            ASSERT_FALSE(read(whole.substr(0, size))) << size;

        // The fixed seed repeats the same damage in each run, so the round printed on failure is
        // enough to find it again.
        std::mt19937 random(1);
        for (int round = 0; round < 5000; ++round) {
            std::string bytes = whole;
            // One to three edits, as round % 3 is 0, 1 or 2.
            for (int edit = 0; edit <= round % 3; ++edit) {
                const std::size_t at = random() % bytes.size();
                // The patches are any byte, a byte below 16, the largest 32-bit integer in
                // little-endian order, and up to 9 bytes copied from the record itself.
                const std::string patches[] = {std::string(1, static_cast<char>(random())),
                                               std::string(1, static_cast<char>(random() % 16)), "\xff\xff\xff\x7f",
                                               whole.substr(random() % whole.size(), 9)};
                const std::string& patch = patches[random() % std::size(patches)];
                // About three times in four the patch overwrites bytes in place; otherwise it is
                // inserted and shifts all that follows.
                bytes.replace(at, random() % 4 ? patch.size() : 0, patch);
            }
            if (const std::optional<GameData> data = read(bytes)) {
                // Some damage still reads as a valid record. That record must come back the same
                // after being written, or the next save would spoil the slot.
                ASSERT_EQ(ReadBinarySlot(WriteBinarySlot(*data)), data) << round;
            }
        }
    };
    for (const char* name : {"new_game", "three_levels", "shared_references", "other_class"})
        check(Sample(name), ReadBinarySlot);
    check(k_threeLevels.ToJson(), GameData::FromJson);
}

TEST(SlotFormat, DatesTimesAndNumbersAsText)
{
    EXPECT_EQ(DateText(ParseDate("02/29/2024 23:05:09")), "02/29/2024 23:05:09");
    // Empty, a day that does not exist, fields out of range, year 0 and another order of fields
    // all give the earliest date.
    for (const char* bad :
         {"", "02/30/2024 00:00:00", "99/99/9999 99:99:99", "01/01/0000 00:00:00", "2024-02-03 14:05:00"})
        EXPECT_EQ(DateText(ParseDate(bad)), "01/01/0001 00:00:00") << bad;
    // The zone of the machine is unknown here, so the day may be the 15th or the 16th and the hour
    // anything from 01 to 12.
    EXPECT_THAT(FormatLocalDate(ParseDate("02/15/2009 14:05:00"), "MM/dd/y hh:mm"),
                testing::MatchesRegex("02/1[56]/9 (0[1-9]|1[0-2]):[0-5][05]"));

    // Zones without summer time, so that the offsets hold all year round.
    const char* const zone = std::getenv("TZ");
    // Copied because setenv may invalidate the text that getenv returned; later the pointer is
    // only tested for null.
    const std::string before = zone ? zone : "";
    const struct {
        const char* zone;
        const char* date;
        // In TZ the sign is reversed: CET-1 is an hour ahead of UTC, so 14:05 becomes 15:05, shown
        // as 03:05. EST5 would take the earliest date back before year 1, so it stays at midnight,
        // shown as 12:00.
        const char* shown;
    } local[] = {{"CET-1", "02/03/2024 14:05:00", "02/03/24 03:05"},
                 {"EST5", "02/03/2024 14:05:00", "02/03/24 09:05"},
                 {"EST5", "01/01/0001 00:00:00", "01/01/1 12:00"},
                 {"CET-1", "01/01/0001 00:00:00", "01/01/1 01:00"}};
    for (const auto& [name, date, shown] : local) {
        setenv("TZ", name, 1);
        tzset();
        EXPECT_EQ(FormatLocalDate(ParseDate(date), "MM/dd/y hh:mm"), shown) << name << " " << date;
    }
    zone ? setenv("TZ", before.c_str(), 1) : unsetenv("TZ");
    tzset();

    // Hundredths are cut, not rounded: 75.456 gives 45 and 59.999 stays below a minute. Minutes do
    // not turn into hours, so 3600 seconds give 60.
    EXPECT_EQ(GameLevel::FormattedTime(75.456f), "1'15\"45");
    EXPECT_EQ(GameLevel::FormattedTime(59.999f), "0'59\"99");
    EXPECT_EQ(GameLevel::FormattedTime(3600, ":", "."), "60:00.00");
    EXPECT_EQ(FormatNumber(-7, "000"), "-007");
    // INT_MIN has no positive counterpart in an int, so its digits cannot come from simply
    // negating it.
    EXPECT_EQ(FormatNumber(INT_MIN, "00"), "-2147483648");
}

} // namespace
