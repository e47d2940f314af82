/*
 * Pins down the edge cases of the text helpers: bytes outside ASCII, paths with dots in folder
 * names, and times that are long, negative or extreme.
 */
#include "tessaly/common/TextCase.h"
#include "tessaly/common/TimeText.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(TextCase, ChangesOnlyAsciiLetters)
{
    EXPECT_EQ(tessaly::AsciiUpper("libx264-Smart fit"), "LIBX264-SMART FIT");
    // The two escaped bytes are one accented capital in UTF-8 and must come back unchanged.
    EXPECT_EQ(tessaly::AsciiLower("AVC1 \xC3\x84"), "avc1 \xC3\x84");
}

TEST(TextCase, FileExtensionOfTheLastComponent)
{
    EXPECT_EQ(tessaly::FileExtension("/in/clip.avi"), ".avi");
    EXPECT_EQ(tessaly::FileExtension("/in/my.dir/clip"), "");
    EXPECT_EQ(tessaly::FileExtension("C:\\in.d\\clip.RMVB"), ".RMVB");
    EXPECT_EQ(tessaly::FileExtension(".mp4"), ".mp4");
    EXPECT_EQ(tessaly::FileExtension(""), "");
}

TEST(TimeText, HoursMinutesSecondsMilliseconds)
{
    EXPECT_EQ(tessaly::FormatTimeText(0), "00:00:00.000");
    // 70,500,999 microseconds are 70,500 whole milliseconds; the remaining 999 are dropped, not
    // rounded up.
    EXPECT_EQ(tessaly::FormatTimeText(70'500'999), "00:01:10.500");
    EXPECT_EQ(tessaly::FormatTimeText(3'600'000'000LL * 25 + 1'000), "25:00:00.001");
    EXPECT_EQ(tessaly::FormatTimeText(-1'500'000), "-00:00:01.500");
    // The magnitude of this value does not fit the signed type, so the case exercises the unsigned
    // negation.
    EXPECT_FALSE(tessaly::FormatTimeText(std::numeric_limits<std::int64_t>::min()).empty());
}

} // namespace
