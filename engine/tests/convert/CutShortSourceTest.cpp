// A source cut short (a partial download, a copy broken off) converts what
// it holds and is told as cut short where its own header states a longer
// length; a whole file, or one whose length is only estimated, is not.

#include "ConvertTestSupport.h"
#include "MediaFixtures.h"

#include <gtest/gtest.h>

namespace tessaly::engine::convert_tests {
namespace {

namespace fs = std::filesystem;

using tessaly::testing::FixtureSpec;

constexpr double kSourceSeconds = 4.0;

FixtureSpec sourceSpec(const std::string& name)
{
    FixtureSpec spec;
    spec.name = name;
    spec.width = 160;
    spec.height = 120;
    spec.durationSeconds = kSourceSeconds;
    if (name == "mkv" || name == "mkv with a long subtitle") {
        spec.container = "matroska";
        spec.extension = ".mkv";
        spec.videoEncoder = "mpeg4";
        spec.audio = { { "aac" } };
        // Stored at its start, shown until just before the end.
        if (name != "mkv")
            spec.subtitles = { { "srt", "eng", true, false, { { 0.2, kSourceSeconds - 0.2, "All along" } } } };
    } else if (name == "mp4 index first") {
        spec.container = "mp4";
        spec.extension = ".mp4";
        spec.videoEncoder = "mpeg4";
        spec.audio = { { "aac" } };
        spec.muxerOptions = { { "movflags", "+faststart" } };
    } else if (name == "ts") {
        spec.container = "mpegts";
        spec.extension = ".ts";
        spec.videoEncoder = "mpeg2video";
        spec.audio = { { "mp2" } };
    } else if (name == "mp3 counted") {
        spec.container = "mp3";
        spec.extension = ".mp3";
        spec.audio = { { "libmp3lame" } };
    } else {
        spec.container = "mp3";
        spec.extension = ".mp3";
        spec.audio = { { "libmp3lame" } };
        spec.muxerOptions = { { "write_xing", "0" } };
    }
    return spec;
}

// The whole source and a copy of its first bytes, as a download broken off
// leaves it.
struct CutPair {
    fs::path whole;
    fs::path cut;
};

CutPair writeCutPair(const FixtureSpec& spec, const fs::path& folder, double keptShare)
{
    CutPair pair { folder / ("whole" + spec.extension), folder / ("cut" + spec.extension) };
    std::string error;
    EXPECT_TRUE(tessaly::testing::writeFixture(spec, pair.whole, error)) << error;
    fs::copy_file(pair.whole, pair.cut, fs::copy_options::overwrite_existing);
    fs::resize_file(pair.cut, static_cast<std::uintmax_t>(static_cast<double>(fs::file_size(pair.whole)) * keptShare));
    return pair;
}

struct CutCase {
    const char* source;
    // The cut copy is told: its header states the whole length.
    bool cutTold;
};

// Every kind of source converts what it holds and stays done; only a
// length the header states makes a cut copy told, and a whole file never is.
TEST(CutShortSource, ToldWhereTheHeaderStatesALongerLength)
{
    const CutCase cases[] = {
        { "mkv", true },
        // Told where its pictures and sound end, not where the subtitle's
        // display would.
        { "mkv with a long subtitle", true },
        { "mp4 index first", true },
        // The length of a transport stream is found from its last timestamps,
        // and of an MP3 without a frame count from its bit rate: a cut copy
        // is as long as it says.
        { "ts", false },
        { "mp3 counted", true },
        { "mp3 uncounted", false },
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.source);
        const FixtureSpec spec = sourceSpec(c.source);
        const fs::path folder = tessaly::testing::freshTestFolder("cut-short");
        const CutPair pair = writeCutPair(spec, folder, 0.4);
        const std::string target = spec.videoEncoder.empty() ? "_(new).mp3" : "_(new).mkv";
        const std::string options = spec.videoEncoder.empty() ? " -c:a libmp3lame" : " -c:v mpeg4 -c:a aac -sn";

        const TTerminateInfo whole
            = convertOne(pair.whole.string(), "", (folder / ("whole" + target)).string(), options);
        ASSERT_TRUE(whole.RanToEnd && !whole.Failed) << whole.FailureText;
        EXPECT_FALSE(whole.SourceCutShort) << "a whole file is never told as cut";

        const TTerminateInfo cut = convertOne(pair.cut.string(), "", (folder / ("cut" + target)).string(), options);
        ASSERT_TRUE(cut.RanToEnd && !cut.Failed) << cut.FailureText;
        const ProbedFile output = probeFile(cut.OutputFile);
        EXPECT_GT(output.durationSeconds, 0.5) << "what the file held is converted";
        EXPECT_LT(output.durationSeconds, 0.7 * kSourceSeconds);
        ASSERT_EQ(cut.SourceCutShort.has_value(), c.cutTold);
        if (c.cutTold) {
            EXPECT_EQ(cut.SourceCutShort->FileName, pair.cut.string());
            EXPECT_NEAR(static_cast<double>(cut.SourceCutShort->StatedTime) / 1e6, kSourceSeconds, 0.1);
            EXPECT_NEAR(static_cast<double>(cut.SourceCutShort->EndTime) / 1e6, output.durationSeconds, 0.15)
                << "where the data ended is where the output ends";
        }
    }
}

// No false alarm over the whole sources the tests use, whatever their
// container, however their tracks start (late or early sound, a picture
// starting late) and with a window that ends before the source.
TEST(CutShortSource, WholeSourcesAreNeverTold)
{
    std::vector<FixtureSpec> specs = tessaly::testing::standardFixtures();
    for (const FixtureSpec& spec : tessaly::testing::realWorldFixtures())
        specs.push_back(spec);
    for (const char* name : { "two-languages", "mov-text", "late-audio", "early-audio" })
        specs.push_back(tessaly::testing::trackFixture(name));
    const fs::path folder = tessaly::testing::freshTestFolder("cut-short-whole");
    for (FixtureSpec spec : specs) {
        SCOPED_TRACE(spec.name);
        spec.width = std::min(spec.width, 320);
        spec.height = std::min(spec.height, 240);
        const fs::path source = folder / (spec.name + spec.extension);
        std::string error;
        ASSERT_TRUE(tessaly::testing::writeFixture(spec, source, error)) << error;
        const bool video = !spec.videoEncoder.empty();
        for (const char* window : { "", " -ss 0.3 -t 1.2" }) {
            const std::string target
                = (folder / (spec.name + (*window ? "_window" : "") + "_(new)")).string() + (video ? ".mkv" : ".mp3");
            const TTerminateInfo info = convertOne(
                source.string(), "", target, std::string(window) + (video ? " -c:v mpeg4" : " -c:a libmp3lame"));
            ASSERT_TRUE(info.RanToEnd && !info.Failed) << info.FailureText;
            EXPECT_FALSE(info.SourceCutShort) << window << ": told ended at " << info.SourceCutShort->EndTime << " of "
                                              << info.SourceCutShort->StatedTime;
        }
    }
}

// A clipped task compares with its clip's end: a clip the cut copy holds
// whole is not told, one that runs past the cut is; a task cut by a window
// is measured from the window's start.
TEST(CutShortSource, AClipComparesWithItsOwnEnd)
{
    const fs::path folder = tessaly::testing::freshTestFolder("cut-short-clip");
    const CutPair pair = writeCutPair(sourceSpec("mkv"), folder, 0.4);
    const struct {
        const char* inputOptions;
        const char* outputOptions;
        bool told;
    } cases[] = {
        { "", " -t 0.8", false },
        { "", " -ss 0.2 -t 0.6", false },
        { "-ss 0.3", " -t 0.5", false },
        { "", " -t 3.5", true },
        { "-ss 0.5", " -t 3", true },
        // Half a second missing from a long clip is within what headers and
        // last frames round away.
        { "", " -t 1.9", false },
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.inputOptions) + " |" + c.outputOptions);
        const std::string target = (folder / ("clip" + std::to_string(n++) + "_(new).mkv")).string();
        const TTerminateInfo info
            = convertOne(pair.cut.string(), c.inputOptions, target, std::string(c.outputOptions) + " -c:v mpeg4");
        ASSERT_TRUE(info.RanToEnd && !info.Failed) << info.FailureText;
        EXPECT_EQ(info.SourceCutShort.has_value(), c.told);
    }
}

// Each part of a join is measured against its own length, so a whole part
// after a cut one neither hides nor adds to the cut; a window on the joined
// time line says nothing of one part's end.
TEST(CutShortSource, AJoinNamesThePartThatWasCut)
{
    const fs::path folder = tessaly::testing::freshTestFolder("cut-short-join");
    const CutPair pair = writeCutPair(sourceSpec("mkv"), folder, 0.4);
    const struct {
        std::vector<fs::path> parts;
        const char* options;
        const fs::path* told;
    } cases[] = {
        { { pair.whole, pair.whole }, "", nullptr },
        { { pair.cut, pair.whole }, "", &pair.cut },
        { { pair.whole, pair.cut }, "", &pair.cut },
        { { pair.cut, pair.whole }, " -t 6", nullptr },
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n);
        EventLoop loop;
        RecordingEncoder recorder(loop);
        TFFEncoder& encoder = recorder.encoder;
        const int task = encoder.AddTask(c.parts[0].string(), TInputOptions { c.parts[0].string(), "" });
        ASSERT_EQ(encoder.AddInput(task, c.parts[1].string(), TInputOptions { c.parts[1].string(), "" }), task);
        TOutputOptions output;
        output.OptionText = std::string(c.options) + " -c:v mpeg4 -c:a aac";
        output.JoinInputs = true;
        const fs::path target = folder / ("joined" + std::to_string(n++) + "_(new).mkv");
        ASSERT_EQ(encoder.SetOutput(task, target.string(), output), task) << encoder.LastFailureText();
        encoder.StartTask(1);
        ASSERT_TRUE(recorder.waitForBatchEnd());
        const TTerminateInfo* info = recorder.terminateOf(task);
        ASSERT_TRUE(info && info->RanToEnd && !info->Failed) << (info ? info->FailureText : "no end");
        ASSERT_EQ(info->SourceCutShort.has_value(), c.told != nullptr);
        if (c.told) {
            EXPECT_EQ(info->SourceCutShort->FileName, c.told->string());
        }
    }
}

} // namespace
} // namespace tessaly::engine::convert_tests
