// The file a prober has just described, handed to the conversion that
// follows: taken only when it is the same opening of the same unchanged
// file, and the conversion writes the same bytes as from a fresh open.

#include "ConvertTestSupport.h"
#include "MediaFixtures.h"
#include "TFFDecoder.h"
#include "av/ProbedInputHandOver.h"
#include "probe/MediaProbe.h"
#include "tessaly/engine/EngineApi.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

namespace tessaly::engine::convert_tests {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, just like an empty one, so a caller
// comparing two results has to make sure that one of them is not empty.
std::string contentsOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// The file is named after the fixture, so two calls with the same name and folder write to the
// same path. A failed write is recorded as a test failure, but the path is still returned and the
// caller goes on with it.
fs::path writtenFixture(const std::string& name, const fs::path& folder)
{
    const testing::FixtureSpec& spec = testing::standardFixture(name);
    const fs::path file = folder / (spec.name + spec.extension);
    std::string error;
    EXPECT_TRUE(testing::writeFixture(spec, file, error)) << error;
    return file;
}

// How many of the process's open files are this one.
int timesOpen(const fs::path& file)
{
    // Each entry of /proc/self/fd is a symbolic link to what that descriptor has open, so two
    // descriptors on one file count as 2. The match is on the path's text: fs::absolute resolves
    // no links, and a file reached through a linked folder would not be counted. With the error
    // codes nothing throws: an unreadable folder gives 0, and an unreadable link an empty path
    // that matches nothing.
    int count = 0;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd", error)) {
        std::error_code linkError;
        count += fs::read_symlink(entry.path(), linkError) == fs::absolute(file) ? 1 : 0;
    }
    return count;
}

// The prober and the take below are the engine's own code linked into the
// test, not the engine library's; the hand-over is turned off again when a
// test ends, whatever it asserted.
struct HandOverOn {
    HandOverOn() { av::probed_input::setHandOver(true); }
    ~HandOverOn() { av::probed_input::setHandOver(false); }
};

// The path, format and limits reach the function as the probe used them: the source's name, no
// forced format, default limits. A case either changes one of these or changes the file or the
// kept input behind them.
struct TakeCase {
    const char* name;
    // Runs between the probe's close and the converter's take, and may
    // change what the converter asks for.
    std::function<void(const fs::path& source, std::string& path, std::string& forcedFormat, av::InputLimits& limits)>
        between;
    // Expected both as the result of the take and as whether the input was filled.
    bool taken;
};

TEST(ProbedInput, IsTakenOnlyAsTheSameOpeningOfTheUnchangedFile)
{
    const fs::path folder = testFolder("probed-input-take");
    const TakeCase cases[] = {
        { "as probed", [](const fs::path&, std::string&, std::string&, av::InputLimits&) {}, true },
        { "hand-over off",
            [](const fs::path&, std::string&, std::string&, av::InputLimits&) {
                // The hand-over is on again by the time of the take, so the refusal shows that
                // switching it off drops an input already kept.
                av::probed_input::setHandOver(false);
                av::probed_input::setHandOver(true);
            },
            false },
        { "forced format", [](const fs::path&, std::string&, std::string& format, av::InputLimits&) { format = "wav"; },
            false },
        { "smaller probe size",
            [](const fs::path&, std::string&, std::string&, av::InputLimits& limits) { limits.probeSizeBytes /= 2; },
            false },
        { "shorter analysis",
            [](const fs::path&, std::string&, std::string&, av::InputLimits& limits) { limits.analyzeDurationUs /= 2; },
            false },
        { "another name for the file",
            [](const fs::path& source, std::string& path, std::string&, av::InputLimits&) {
                // A hard link leads to the same file with the same size and modification time, so
                // only the name asked for differs.
                const fs::path link = source.parent_path() / "link.wav";
                fs::create_hard_link(source, link);
                path = link.string();
            },
            false },
        { "touched",
            [](const fs::path& source, std::string&, std::string&, av::InputLimits&) {
                // The bytes and the size stay as they were; the modification time alone has to be
                // enough for a refusal.
                fs::last_write_time(source, fs::last_write_time(source) + std::chrono::seconds(1));
            },
            false },
        { "replaced by a copy of itself",
            [](const fs::path& source, std::string&, std::string&, av::InputLimits&) {
                // The copy has the same bytes and gets the same modification time, then takes over
                // the source's name. Name, size and time all match, so the refusal has to come
                // from its being a different file. The time must be copied before the rename,
                // while the source still has it.
                const fs::path copy = source.parent_path() / "copy.wav";
                fs::copy_file(source, copy);
                fs::last_write_time(copy, fs::last_write_time(source));
                fs::rename(copy, source);
            },
            false },
        { "another file probed",
            [](const fs::path&, std::string&, std::string&, av::InputLimits&) {
                MediaProbe other;
                // A failed assertion here returns from this lambda only; the loop still goes on to
                // the take.
                ASSERT_TRUE(other.open("sine=duration=1", "lavfi")) << other.lastError();
                other.close();
            },
            false },
    };
    const HandOverOn handOver;
    int round = 0;
    for (const TakeCase& c : cases) {
        // Every round writes a fixture of the same name, and some leave links or altered files
        // behind, so each gets a numbered folder of its own.
        const fs::path caseFolder = folder / std::to_string(round++);
        fs::create_directories(caseFolder);
        const fs::path source = writtenFixture("wav", caseFolder);
        MediaProbe probe;
        ASSERT_TRUE(probe.open(source.string(), {})) << c.name << ": " << probe.lastError();
        // Asking for the description must not spoil the input: the first case expects it to be
        // taken after both calls.
        probe.fileInfo();
        probe.streamList();
        // The close comes before the case's change, since the input is handed over by a probe that
        // has finished with it.
        probe.close();
        std::string path = source.string();
        std::string forcedFormat;
        av::InputLimits limits;
        c.between(source, path, forcedFormat, limits);
        av::SecureInput input;
        EXPECT_EQ(av::probed_input::take(path, forcedFormat, limits, input), c.taken) << c.name;
        EXPECT_EQ(input.get() != nullptr, c.taken) << c.name;
        // Whatever the outcome, nothing stays kept.
        av::SecureInput again;
        // This asks with the probe's own name, format and limits. After the "forced format" case,
        // for example, the first take was refused for "wav"; this one would match if the input
        // were still kept, so a refusal must drop it as well.
        EXPECT_FALSE(av::probed_input::take(source.string(), {}, av::InputLimits {}, again)) << c.name;
    }
}

TEST(ProbedInput, IsKeptOnlyWhenTheProbeLeftItAsOpened)
{
    const fs::path folder = testFolder("probed-input-moved");
    const fs::path source = writtenFixture("mp4", folder);
    // Reading the description leaves the input where opening put it. Seeking or decoding moves it
    // on, and a conversion that took it then would not begin where a fresh open does.
    const struct {
        const char* name;
        std::function<void(MediaProbe&)> use;
        bool kept;
    } cases[] = {
        { "described", [](MediaProbe& probe) { probe.report(); }, true },
        { "sought", [](MediaProbe& probe) { EXPECT_TRUE(probe.seek(0, 500'000)); }, false },
        { "decoded", [](MediaProbe& probe) { EXPECT_TRUE(probe.decodeFrame(-1)); }, false },
    };
    const HandOverOn handOver;
    for (const auto& c : cases) {
        MediaProbe probe;
        ASSERT_TRUE(probe.open(source.string(), {})) << probe.lastError();
        c.use(probe);
        probe.close();
        av::SecureInput input;
        // The request repeats the probe's name, format and limits, so the use made of the probe
        // alone decides the outcome.
        EXPECT_EQ(av::probed_input::take(source.string(), {}, av::InputLimits {}, input), c.kept) << c.name;
    }
}

// Through the engine library, as the command-line converter goes: the
// probed file stays open until its conversion takes it, and the output is
// the one a fresh open gives.
TEST(ProbedInput, ConvertsToTheSameBytesAsAFreshOpen)
{
    EngineLibrary::instance().bindLinked(TessalyEngineApi());
    const fs::path folder = testFolder("probed-input-same");
    const struct {
        const char* fixture;
        const char* inputOptions;
        const char* extension;
        const char* outputOptions;
    } cases[] = {
        { "wav", "", ".mp3", " -c:a libmp3lame -b:a 128k" },
        { "wav", "-ss 0.5", ".mp3", " -c:a libmp3lame -b:a 192k -t 1" },
        { "avi", "", ".avi", " -c:v mpeg4 -threads 1 -q:v 4 -c:a libmp3lame -b:a 128k" },
        { "mp4", "-ss 1", ".mp4", " -vcodec copy -acodec copy" },
    };
    for (const auto& c : cases) {
        // The suffix keeps the two WAV cases apart, as "wav" and "wav-sought". Another case with
        // the same fixture and an input option would share the latter folder.
        const fs::path caseFolder = folder / (std::string(c.fixture) + (*c.inputOptions ? "-sought" : ""));
        fs::create_directories(caseFolder);
        const fs::path source = writtenFixture(c.fixture, caseFolder);
        // Both runs probe the source first, so the hand-over is the only difference between them.
        // The switch is set before the probe opens and cleared after the conversion, leaving
        // nothing kept for the next run.
        const auto convert = [&](bool handOver, const std::string& name) {
            HandOverProbedInputs(handOver);
            TFFDecoder probe;
            EXPECT_TRUE(probe.ProbeOpen(source.string())) << probe.ProbeLastError();
            probe.ProbeFileInfo();
            probe.ProbeClose();
            // After the probe's close one descriptor remains if the input was kept for the
            // conversion, and none otherwise.
            EXPECT_EQ(timesOpen(source), handOver ? 1 : 0) << c.fixture;
            const fs::path target = caseFolder / (name + c.extension);
            const TTerminateInfo info = convertOne(source.string(), c.inputOptions, target.string(), c.outputOptions);
            HandOverProbedInputs(false);
            EXPECT_TRUE(info.RanToEnd && !info.Failed) << c.fixture << ": " << info.FailureText;
            EXPECT_EQ(timesOpen(source), 0) << c.fixture;
            return contentsOf(target);
        };
        const std::string fresh = convert(false, "fresh");
        const std::string handedOver = convert(true, "handed-over");
        // Two outputs that could not be read would both be empty and compare equal.
        ASSERT_FALSE(fresh.empty()) << c.fixture;
        // Comparing inside EXPECT_TRUE keeps a failure from printing two whole media files.
        EXPECT_TRUE(fresh == handedOver) << c.fixture << " " << c.inputOptions << ": the outputs differ";
    }
}

} // namespace
} // namespace tessaly::engine::convert_tests
