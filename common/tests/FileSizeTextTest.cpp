/*
 * Checks that sizes as users write them are read into the right byte counts or rejected, and that
 * byte counts are written as megabytes, also under a decimal-comma locale.
 */
#include "tessaly/common/FileSizeText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>

namespace {

constexpr std::int64_t kMB = 1048576;

TEST(FileSizeText, ReadsTheSizesUsersWrite)
{
    // nullopt marks a text that must be rejected. "1024GB" is the largest size accepted, and
    // "0.5KB" falls below the minimum of 1 KB. "1,5GB" and "5MB5" fail because what follows the
    // number is no unit.
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        { "700MB", 700 * kMB },
        { "1.5GB", 1536 * kMB },
        { "25MB", 25 * kMB },
        { " 25 mb ", 25 * kMB },
        { "700", 700 * kMB },
        { "0.5", kMB / 2 },
        { "512 KB", 512 * 1024 },
        { "2 GiB", 2048 * kMB },
        { "3M", 3 * kMB },
        { "1024GB", 1024 * 1024 * kMB },
        { "1025GB", std::nullopt },
        { "0MB", std::nullopt },
        { "0.5KB", std::nullopt },
        { "-5MB", std::nullopt },
        { "+5MB", std::nullopt },
        { "1,5GB", std::nullopt },
        { "5 TB", std::nullopt },
        { "MB", std::nullopt },
        { "", std::nullopt },
        { "1e3MB", std::nullopt },
        { "nan", std::nullopt },
        { "5MB5", std::nullopt },
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(tessaly::ReadFileSize(text), bytes) << '"' << text << '"';
}

TEST(FileSizeText, MegabytesReadBack)
{
    EXPECT_EQ(tessaly::MegabytesText(700 * kMB), "700 MB");
    EXPECT_EQ(tessaly::MegabytesText(1536 * kMB), "1536 MB");
    EXPECT_EQ(tessaly::MegabytesText(25 * kMB + kMB / 2), "25.5 MB");
    EXPECT_EQ(tessaly::MegabytesText(kMB / 3), "0.33 MB");
    // A decimal comma in the locale changes neither way.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        EXPECT_EQ(tessaly::MegabytesText(25 * kMB + kMB / 2), "25.5 MB");
        EXPECT_EQ(tessaly::ReadFileSize("1.5GB"), 1536 * kMB);
        // The locale belongs to the whole process, so it is set back for the tests that run later.
        std::setlocale(LC_ALL, "C");
    }
}

} // namespace
