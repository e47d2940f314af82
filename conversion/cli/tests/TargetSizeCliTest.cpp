// A size to fit through tessaly-convert: the output lands within 3 % of the
// size asked, the first pass's statistics are gone afterwards, a size too
// small is refused with the smallest sensible one, and the ffmpeg program
// given the same two option texts writes a file of the same size.

#include "ConverterRun.h"
#include "MediaFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kMB = 1048576;

fs::path ProgramFolder()
{
    return fs::path(std::getenv("TESSALY_PROGRAM_DIR"));
}

using tessaly::testing::Convert;
using tessaly::testing::PlanLine;
using tessaly::testing::ProgramRun;

fs::path Fixture(const fs::path& folder, int width, int height, double seconds)
{
    auto spec = tessaly::testing::standardFixture("mp4");
    spec.width = width;
    spec.height = height;
    spec.durationSeconds = seconds;
    spec.busyPicture = true;
    const fs::path file = folder / ("source-" + std::to_string(height) + ".mp4");
    std::string error;
    EXPECT_TRUE(tessaly::testing::writeFixture(spec, file, error)) << error;
    return file;
}

// The statistics files of two-pass encodes in the program's work folder.
std::vector<fs::path> PassLogs()
{
    std::vector<fs::path> logs;
    for (const auto& entry : fs::directory_iterator(ProgramFolder()))
        if (entry.path().filename().string().rfind("passlog-", 0) == 0)
            logs.push_back(entry.path());
    return logs;
}

// The source holds 1.4 MB; a size is mostly asked to shrink a file.
TEST(TargetSize, A720pSourceLandsWithinThreePercent)
{
    const fs::path folder = tessaly::testing::freshTestFolder("cli-target-size");
    const fs::path source = Fixture(folder, 1280, 720, 20.0);
    const ProgramRun run = Convert(folder,
        "-p \"MP4 Video (H.264)\" --target-size 1MB -o '" + (folder / "out.mp4").string() + "' '" + source.string()
            + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto size = static_cast<double>(fs::file_size(folder / "out.mp4"));
    EXPECT_NEAR(size, 1.0 * kMB, 0.03 * kMB);
    EXPECT_TRUE(PassLogs().empty()) << PassLogs().front();
}

TEST(TargetSize, ASizeTooSmallIsRefusedWithTheSmallestSensibleOne)
{
    const fs::path folder = tessaly::testing::freshTestFolder("cli-target-size-small");
    const fs::path source = Fixture(folder, 320, 240, 20.0);
    const fs::path output = folder / "never";
    const ProgramRun small = Convert(folder, "-p 0 --target-size 0.3MB -o '" + output.string() + "' source-240.mp4");
    EXPECT_EQ(small.status, 2);
    EXPECT_NE(small.err.find("source-240.mp4: The size 0.3 MB is too small for 0:00:20 of video: the smallest "
                             "sensible size is 0.6 MB"),
        std::string::npos)
        << small.err;
    EXPECT_FALSE(fs::exists(output)) << "nothing made for a refused batch";
    // The size named is one the converter takes.
    const ProgramRun named = Convert(folder, "-p 0 --target-size 0.6MB --dry-run source-240.mp4");
    EXPECT_EQ(named.status, 0) << named.err;

    const ProgramRun unreadable = Convert(folder, "-p 0 --target-size 700XB source-240.mp4");
    EXPECT_EQ(unreadable.status, 2);
    EXPECT_NE(unreadable.err.find("--target-size: \"700XB\" is no size"), std::string::npos) << unreadable.err;
}

// The plan shows both passes; the ffmpeg program running them one after the
// other writes what the engine writes, with x265 too, whose settings
// list carries its thread pool with each pass's own.
TEST(TargetSize, TheTwoPassesAreTheFfmpegProgramsOnTheSameTexts)
{
    if (!fs::exists("/usr/bin/ffmpeg"))
        GTEST_SKIP() << "no ffmpeg program to compare with";
    const fs::path folder = tessaly::testing::freshTestFolder("cli-target-size-ffmpeg");
    const fs::path source = Fixture(folder, 320, 240, 6.0);
    const struct {
        const char* profile;
        const char* ext;
        const char* firstPass;
        const char* secondPass;
    } cases[] = {
        { "MP4 Video (H.264)", ".mp4", "-pass 1", "-pass 2" },
        { "MKV Video (H.265/HEVC)", ".mkv", "pass=1:stats=", "pass=2:stats=" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile);
        const std::string ours = std::string("ours") + c.ext;
        const std::string theirs = std::string("theirs") + c.ext;
        const std::string arguments = std::string("-p \"") + c.profile + "\" --target-size 0.75MB -o '"
            + (folder / ours).string() + "' source-240.mp4";
        const ProgramRun plan = Convert(folder, "--dry-run " + arguments);
        ASSERT_EQ(plan.status, 0) << plan.err;
        const std::string first = PlanLine(plan.out, "first pass output options:");
        const std::string second = PlanLine(plan.out, "output options:");
        ASSERT_NE(first.find(c.firstPass), std::string::npos) << plan.out;
        ASSERT_NE(second.find(c.secondPass), std::string::npos) << plan.out;

        const std::string ffmpeg
            = "cd '" + folder.string() + "' && /usr/bin/ffmpeg -nostdin -v error -y -i source-240.mp4";
        ASSERT_EQ(std::system((ffmpeg + first + " /dev/null").c_str()), 0) << first;
        ASSERT_EQ(std::system((ffmpeg + second + " " + theirs).c_str()), 0) << second;
        const ProgramRun run = Convert(folder, arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        const auto oursSize = static_cast<double>(fs::file_size(folder / ours));
        const auto theirsSize = static_cast<double>(fs::file_size(folder / theirs));
        EXPECT_NEAR(oursSize, theirsSize, 0.02 * theirsSize);
        EXPECT_NEAR(oursSize, 0.75 * kMB, 0.03 * 0.75 * kMB);
        // What the ffmpeg program left of the statistics goes with the test.
        for (const fs::path& log : PassLogs())
            fs::remove(log);
    }
}

} // namespace
