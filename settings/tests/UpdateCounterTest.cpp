#include "UpdateCounter.h"
#include "IniFile.h"
#include "RecentProfiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace tessaly::settings;

TEST(UpdateCounter, CountsStartDaysAgainstTheInterval)
{
    struct Case {
        const char* stored;
        int count;
        const char* today;
        int interval;
        bool dayChanged;
        int newCount;
        bool due;
    };
    const Case cases[] = {
        { "2024-03-01", 0, "2024-03-01", 0, false, 0, false }, // same day, Every Day: nothing
        { "2024-03-01", 0, "2024-03-02", 0, true, 1, true }, // Every Day: first start of a new day
        { "2024-03-01", 5, "2024-03-02", 1, true, 6, false }, // Every Week, sixth day
        { "2024-03-01", 6, "2024-03-09", 1, true, 7, true }, // Every Week, seventh start day
        { "2024-03-01", 7, "2024-03-01", 1, false, 7, true }, // reached but not reset yet
        { "2024-03-01", 28, "2024-02-01", 2, true, 29, false }, // Every Month; the date went back
        { "2024-03-01", 29, "2024-03-05", 2, true, 30, true },
        { "2024-03-01", 29, "2024-03-05", 7, true, 30, true }, // unknown item counts as a month
        { "2024-03-01", 2147483647, "2024-03-02", 1, true, 2147483647, true }, // saturates, still due
        { "2024-03-01", -2147483647 - 1, "2024-03-02", 0, true, 1, true }, // a negative count starts over
    };
    for (const Case& c : cases) {
        const UpdateCounterStep step = AdvanceUpdateCounter(c.stored, c.count, c.today, c.interval);
        EXPECT_EQ(step.dayChanged, c.dayChanged) << c.stored << " " << c.today;
        EXPECT_EQ(step.count, c.newCount) << c.stored << " " << c.today;
        EXPECT_EQ(step.date, c.dayChanged ? c.today : c.stored);
        EXPECT_EQ(step.intervalReached, c.due) << c.count << " " << c.interval;
    }
}

TEST(UpdateCounter, RunsAgainstSetupIniWithDefaultsAndResets)
{
    const char* root = std::getenv("TESSALY_TEST_TMP");
    const std::filesystem::path folder = std::filesystem::path(root ? root : "/tmp") / "update-counter";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const IniFile ini(folder / "Setup.ini");

    // A fresh file holds "2010-02-02" and 0: the first start counts one day.
    EXPECT_TRUE(RunUpdateCounter(ini, "2024-05-01", 0));
    EXPECT_EQ(ini.ReadInteger("Setup", "Date_count", -1), 0);
    EXPECT_EQ(ini.ReadString("Setup", "Date", ""), "2024-05-01");
    // Same day again: no count, no check.
    EXPECT_FALSE(RunUpdateCounter(ini, "2024-05-01", 0));

    EXPECT_FALSE(RunUpdateCounter(ini, "2024-05-02", 1));
    EXPECT_EQ(ini.ReadInteger("Setup", "Date_count", -1), 1);

    // The largest count a file can hold: the check is due and the counter
    // starts again instead of being written back negative.
    ini.WriteInteger("Setup", "Date_count", 2147483647);
    EXPECT_TRUE(RunUpdateCounter(ini, "2024-05-03", 1));
    EXPECT_EQ(ini.ReadInteger("Setup", "Date_count", -1), 0);
    std::filesystem::remove_all(folder);
}

TEST(RecentProfiles, ShiftPutsTheChoiceFirstAndBlanksItsOldSlot)
{
    EXPECT_EQ(ShiftRecent({ 4, 7, 9, -1 }, 2), (std::vector<int> { 2, 4, 7, 9 }));
    EXPECT_EQ(ShiftRecent({ 4, 7, 9, 3 }, 7), (std::vector<int> { 7, 4, -1, 9 }));
    EXPECT_EQ(ShiftRecent({ -1, -1, 5 }, 5), (std::vector<int> { 5, -1, -1 }));
    EXPECT_EQ(ShiftRecent({ 1 }, 8), (std::vector<int> { 8 }));
    EXPECT_TRUE(ShiftRecent({}, 8).empty());
    EXPECT_EQ(RecentKey(16), "Recent_16");
}

} // namespace
