// A source cut short converts what it holds: tessaly-convert says "done",
// ends with status 0, and tells on standard error that the file seems cut
// short, where it ended and the length it states; a whole file is not told.

#include "ConverterRun.h"
#include "MediaFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

using tessaly::testing::Convert;
using tessaly::testing::ProgramRun;

const char* const kNotice = "cut.mkv ended at 0:0";

// A four-second Matroska file and a copy of its first 40 %.
fs::path WriteSources(const fs::path& folder)
{
    tessaly::testing::FixtureSpec spec = tessaly::testing::standardFixture("mkv");
    spec.width = 160;
    spec.height = 120;
    spec.durationSeconds = 4.0;
    std::string error;
    EXPECT_TRUE(tessaly::testing::writeFixture(spec, folder / "whole.mkv", error)) << error;
    fs::copy_file(folder / "whole.mkv", folder / "cut.mkv");
    fs::resize_file(folder / "cut.mkv", fs::file_size(folder / "whole.mkv") * 4 / 10);
    return folder;
}

TEST(CutShortCli, DoneWithANoticeOnStandardError)
{
    const fs::path folder = WriteSources(tessaly::testing::freshTestFolder("cli-cut-short"));
    const ProgramRun cut = Convert(folder, "--profile 0 --progress lines cut.mkv");
    SCOPED_TRACE(cut.out + cut.err);
    EXPECT_EQ(cut.status, 0);
    EXPECT_NE(cut.out.find("cut_(new).mp4 done"), std::string::npos);
    const auto notice = cut.err.find(kNotice);
    ASSERT_NE(notice, std::string::npos);
    EXPECT_NE(cut.err.find(" of its 0:04.0", notice), std::string::npos);
    EXPECT_NE(cut.err.find(": the file seems cut short\n", notice), std::string::npos);
    EXPECT_TRUE(fs::exists(folder / "cut_(new).mp4"));

    const ProgramRun whole = Convert(folder, "--profile 0 --progress lines whole.mkv");
    EXPECT_EQ(whole.status, 0);
    EXPECT_EQ(whole.err.find("cut short"), std::string::npos) << whole.err;

    // A log reader finds the same as data on the task's "done" event.
    const ProgramRun json = Convert(folder, "--profile 0 --progress json --overwrite cut.mkv");
    EXPECT_EQ(json.status, 0);
    EXPECT_NE(json.out.find("\"event\":\"done\""), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"source_cut_short\":{\"source\":\"cut.mkv\",\"ended_seconds\":"), std::string::npos)
        << json.out;
    EXPECT_NE(json.err.find(kNotice), std::string::npos) << json.err;
}

} // namespace
