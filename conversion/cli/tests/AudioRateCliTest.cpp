// The audio rate picked for a profile is the rate of the output's audio,
// with our converter and with the ffmpeg program on the same texts.

#include "ConverterRun.h"
#include "MediaFixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using tessaly::testing::Convert;
using tessaly::testing::PlanLine;
using tessaly::testing::ProgramRun;

// "codec,channels,bit_rate" of the file's first audio stream, as ffprobe
// reads it.
std::string AudioFacts(const fs::path& file)
{
    const std::string command = "/usr/bin/ffprobe -v error -select_streams a:0 -show_entries "
                                "stream=codec_name,channels,bit_rate -of csv=p=0 '"
        + file.string() + "'";
    // Stays empty when ffprobe cannot be started or finds no audio stream, and then fails the
    // comparison with "ac3,6,...".
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe))
            text += buffer;
        pclose(pipe);
    }
    // fgets keeps the line end, which would make the exact comparisons below fail.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

// Each rate is checked twice: our output against the number asked for, then ffmpeg's output, made
// with the option texts of our dry run, against ours.
TEST(AudioRate, TheSurroundRatesOfTheHdMatroskaProfilesAreWhatTheOutputGets)
{
    if (!fs::exists("/usr/bin/ffmpeg") || !fs::exists("/usr/bin/ffprobe"))
        GTEST_SKIP() << "no ffmpeg program to compare with";
    const fs::path folder = tessaly::testing::freshTestFolder("cli-audio-rate");
    auto spec = tessaly::testing::standardFixture("mp4");
    spec.width = 320;
    spec.height = 240;
    spec.durationSeconds = 2.0;
    std::string error;
    ASSERT_TRUE(tessaly::testing::writeFixture(spec, folder / "source.mp4", error)) << error;
    for (const char* rate : { "384", "448" }) {
        SCOPED_TRACE(rate);
        // A folder for each rate, because with one folder the second run would find ours.mkv in
        // the way, write under a new name, and leave AudioFacts reading the first rate's file.
        const fs::path out = folder / rate;
        fs::create_directories(out);
        const std::string arguments = std::string("-p \"HD MKV 720p (H.264)\" --audio-bitrate \"") + rate
            + " kbps\" -o '" + (out / "ours.mkv").string() + "' source.mp4";
        const ProgramRun run = Convert(folder, arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        // The profile's kbps are thousands of bits, so "384" must come back as 384000, with six
        // channels of AC-3.
        EXPECT_EQ(AudioFacts(out / "ours.mkv"), std::string("ac3,6,") + rate + "000");

        const ProgramRun plan = Convert(folder, "--dry-run " + arguments);
        ASSERT_EQ(plan.status, 0) << plan.err;
        // PlanLine cuts right after the colon, so the space that parts these options from
        // source.mp4 below has to come from the plan's line.
        const std::string texts = PlanLine(plan.out, "output options:");
        const std::string command = "cd '" + folder.string() + "' && /usr/bin/ffmpeg -nostdin -v error -y -i source.mp4"
            + texts + " '" + (out / "theirs.mkv").string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        EXPECT_EQ(AudioFacts(out / "theirs.mkv"), AudioFacts(out / "ours.mkv"));
    }
}

} // namespace
