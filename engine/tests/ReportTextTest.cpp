// The value texts of the probe report, which other parts read back.

#include "probe/ReportText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace tessaly::engine {
namespace {

struct SizeCase {
    std::int64_t bytes;
    std::string text;
};

class SizeText : public ::testing::TestWithParam<SizeCase> { };

TEST_P(SizeText, UsesTheUnitThresholds)
{
    EXPECT_EQ(sizeText(GetParam().bytes), GetParam().text);
}

// Each threshold is tested on both sides. The last case adds 536870912, half of 1073741824, to
// five full units and so gives 5.50 GB.
INSTANTIATE_TEST_SUITE_P(Thresholds, SizeText,
    ::testing::Values(SizeCase { 0, "0 Byte" }, SizeCase { 1024, "1024 Byte" }, SizeCase { 1025, "1.00 KB" },
        SizeCase { 1536, "1.50 KB" }, SizeCase { 1048576, "1024.00 KB" }, SizeCase { 1048577, "1.00 MB" },
        SizeCase { 1073741824, "1024.00 MB" }, SizeCase { 1073741825, "1.00 GB" },
        SizeCase { 5LL * 1073741824 + 536870912, "5.50 GB" }));

TEST(ReportText, DurationStartAndBitRate)
{
    // Durations are in microseconds: 83,456,000 is 83.456 seconds, or one minute and 23.456
    // seconds.
    EXPECT_EQ(durationText(83'456'000), "00:01:23.456");
    EXPECT_EQ(durationText(0), "00:00:00.000");
    // The 999,999 microseconds show as .999, so the fraction is cut off and not rounded up to the
    // next second.
    EXPECT_EQ(durationText(100LL * 3600 * 1'000'000 + 999'999), "100:00:00.999") << "hours are not wrapped";
    EXPECT_EQ(durationText(-1), "N/A");

    EXPECT_EQ(startText(0), "0.000000");
    EXPECT_EQ(startText(1'400'000), "1.400000");
    // The whole-second part is zero here, so the minus sign has to be written separately or it
    // would be lost.
    EXPECT_EQ(startText(-500'000), "-0.500000");

    EXPECT_EQ(bitRateText(1'234'567), "1234 kb/s");
    // Fewer than 1000 bits per second are cut to 0 kb/s, which differs from a rate of 0, shown as
    // "N/A".
    EXPECT_EQ(bitRateText(999), "0 kb/s");
    EXPECT_EQ(bitRateText(0), "N/A");
}

TEST(ReportText, TagsCannotPoseAsReportValues)
{
    // Readers search for labels such as "Duration: ", so each colon in a tag becomes a space. Line
    // breaks do too, one space per character, so a tag cannot begin a new report line.
    EXPECT_EQ(defusedTagText("Duration: 99:00:00, bitrate: 1 kb/s"), "Duration  99:00:00, bitrate  1 kb/s");
    EXPECT_EQ(defusedTagText("two\r\nlines"), "two  lines");
    EXPECT_EQ(defusedTagText("Video: fake, Audio: fake"), "Video  fake, Audio  fake");
    EXPECT_EQ(defusedTagText("plain title"), "plain title");
}

// The child exits with 0 only if the German locale was really set and the texts still have a
// decimal point. Checking the texts alone would also pass under the default locale. The changed
// locale ends with the child, so other tests do not see it.
TEST(ReportText, DecimalPointUnderADecimalCommaLocale)
{
    // The build compiles a German locale into a folder of its own.
    const char* localeFolder = std::getenv("TESSALY_TEST_LOCALES");
    if (!localeFolder || !std::filesystem::exists(std::filesystem::path(localeFolder) / "de_DE.UTF-8"))
        GTEST_SKIP() << "no decimal-comma locale available";
    // In a child process: glibc keeps a little memory once LOCPATH is
    // set, which the leak checker would report at exit.
    EXPECT_EXIT(
        {
            ::setenv("LOCPATH", localeFolder, 1);
            const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
            const bool point = sizeText(1536) == "1.50 KB" && sizeText(1073741824) == "1024.00 MB";
            std::_Exit(german && point ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace tessaly::engine
