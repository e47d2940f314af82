/*
 * Pins down small text helpers with fixed inputs and expected results: ASCII case change, file
 * extensions, times printed from microseconds, and numbered places filled with values. The tests
 * share no state and call the helpers directly.
 */
#include "tessaly/common/Placeholders.h"
#include "tessaly/common/TextCase.h"
#include "tessaly/common/TimeText.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(TextCase, ChangesOnlyAsciiLetters)
{
    EXPECT_EQ(tessaly::AsciiUpper("libx264-Smart fit"), "LIBX264-SMART FIT");
    // The two bytes of a non-ASCII letter must pass through unchanged.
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
    // This is 70 s and 500.999 ms; the last 999 microseconds are cut off, not rounded up to .501.
    EXPECT_EQ(tessaly::FormatTimeText(70'500'999), "00:01:10.500");
    EXPECT_EQ(tessaly::FormatTimeText(3'600'000'000LL * 25 + 1'000), "25:00:00.001");
    EXPECT_EQ(tessaly::FormatTimeText(-1'500'000), "-00:00:01.500");
    // The smallest value has no positive counterpart in 64 bits, so a plain negation would
    // overflow.
    EXPECT_FALSE(tessaly::FormatTimeText(std::numeric_limits<std::int64_t>::min()).empty());
}

} // namespace

TEST(FillPlacesTest, FillsNumberedPlacesOnceEach)
{
    const struct {
        const char* text;
        std::initializer_list<std::string_view> values;
        const char* filled;
    } cases[] = {
        { "Conversion finished: %1 done, %2 failed", { "3", "1" }, "Conversion finished: 3 done, 1 failed" },
        { "%2 before %1", { "a", "b" }, "b before a" },
        { "%1%1", { "x" }, "xx" },
        // A value is not searched again for places.
        { "%1 and %2", { "%2", "y" }, "%2 and y" },
        { "100 % and %3", { "a" }, "100 % and %3" },
        { "ends with %", { "a" }, "ends with %" },
        { "", { "a" }, "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(tessaly::FillPlaces(c.text, c.values), c.filled) << c.text;
}
