// What a task leaves on disk: a finished or stopped task its output under
// a name no other task took, a failed task nothing at all; and a source
// that stops yielding data, or a stop during a long read, ends the task.

#include "ConvertTestSupport.h"
#include "MediaFixtures.h"
#include "convert/ClaimedName.h"
#include "convert/ConverterEncoder.h"
#include "convert/TemporaryOutputs.h"
#include "convert/Transcoder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sys/file.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace tessaly::engine::convert_tests {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Lowers the largest file this process may write, so that writing the
// output fails part way as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_ {};
    void (*previousHandler_)(int) = nullptr;
};

// A copy of the source with its second half overwritten by noise.
fs::path damagedCopy(const fs::path& source, const fs::path& folder)
{
    const fs::path damaged = folder / "damaged.avi";
    fs::copy_file(source, damaged);
    std::fstream file(damaged, std::ios::in | std::ios::out | std::ios::binary);
    const auto size = fs::file_size(damaged);
    file.seekp(static_cast<std::streamoff>(size / 2));
    std::uint32_t noise = 12345;
    for (std::uintmax_t i = size / 2; i < size - 64; ++i) {
        noise = noise * 1103515245u + 12345u;
        file.put(static_cast<char>(noise >> 24));
    }
    return damaged;
}

// The checksum of an Ogg page (CRC-32, polynomial 0x04c11db7, not
// reflected), computed with the checksum field zeroed.
std::uint32_t oggPageChecksum(const std::string& page)
{
    std::uint32_t crc = 0;
    for (unsigned char byte : page) {
        crc ^= std::uint32_t { byte } << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }
    return crc;
}

// An Ogg Vorbis file whose audio packets were all overwritten so that each
// reads as a comment header: the decoder skips them without an error, so
// the stream opens and yields not one sample. The pages' checksums are
// mended, so the damage passes the demuxer.
fs::path silentOgg(const fs::path& folder)
{
    testing::FixtureSpec spec;
    spec.name = "vorbis";
    spec.container = "ogg";
    spec.extension = ".ogg";
    spec.audio = { testing::FixtureAudioTrack { "libvorbis" } };
    spec.durationSeconds = 3.0;
    const fs::path file = folder / "silent.ogg";
    std::string error;
    if (!testing::writeFixture(spec, file, error))
        return {};
    std::string data;
    {
        std::ifstream in(file, std::ios::binary);
        data.assign(std::istreambuf_iterator<char>(in), {});
    }
    int packet = 0;
    for (std::size_t page = 0; page + 27 <= data.size();) {
        const std::size_t segments = static_cast<unsigned char>(data[page + 26]);
        std::size_t body = page + 27 + segments;
        bool packetStarts = (data[page + 5] & 1) == 0;
        for (std::size_t i = 0; i < segments; ++i) {
            const std::size_t lacing = static_cast<unsigned char>(data[page + 27 + i]);
            // The first three packets are the stream's headers.
            if (packetStarts && packet++ >= 3 && lacing > 0)
                data[body] = 3;
            body += lacing;
            packetStarts = lacing < 255;
        }
        std::string bytes = data.substr(page, body - page);
        bytes.replace(22, 4, 4, '\0');
        const std::uint32_t crc = oggPageChecksum(bytes);
        for (int i = 0; i < 4; ++i)
            data[page + 22 + i] = static_cast<char>(crc >> (8 * i));
        page = body;
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << data;
    return file;
}

// A playable AVI followed by a long run of zeros, as a download that was
// given its full size before its data arrived. The tail is a hole, so it
// costs no disk.
fs::path zeroTailedSource(const fs::path& folder)
{
    const fs::path source = aviSource(160, 120, 2.0);
    const fs::path tailed = folder / "preallocated.avi";
    fs::copy_file(source, tailed);
    fs::resize_file(tailed, fs::file_size(source) + (std::uintmax_t { 16 } << 30));
    return tailed;
}

TEST(KeptOutput, FailedTasksLeaveNothingBehind)
{
    const auto sources = testFolder("failed-sources");
    const fs::path good = aviSource(160, 120, 2.0);
    ASSERT_FALSE(good.empty());
    const fs::path damaged = damagedCopy(good, sources);
    const fs::path silent = silentOgg(sources);
    ASSERT_FALSE(silent.empty());
    struct Case {
        const char* label;
        std::string input;
        std::string inputOptions;
        std::string outputOptions;
        std::string reason;
    };
    const std::string pattern = "testsrc=size=320x240:rate=25:duration=30";
    const Case cases[] {
        { "disk full", pattern, "-f lavfi", " -c:v mpeg4 -b:v 4000k", "File too large" },
        { "damaged source", damaged.string(), "", "", "damaged" },
        { "window past the end", good.string(), "", " -ss 30", "No audio or video was written" },
        { "Ogg without a decodable packet", silent.string(), "", " -t 1", "No audio or video was written" },
    };
    EventLoop loop;
    RecordingEncoder recorder(loop);
    std::vector<fs::path> folders;
    for (const Case& c : cases) {
        folders.push_back(testFolder(std::string("failed-") + c.label));
        const int task = recorder.encoder.AddTask(c.input, TInputOptions { c.input, c.inputOptions });
        TOutputOptions options;
        options.OptionText = c.outputOptions;
        ASSERT_GE(recorder.encoder.SetOutput(task, (folders.back() / "out_(new).mkv").string(), options), 0)
            << recorder.encoder.LastFailureText();
    }
    {
        const FileSizeLimit fullDisk(256 * 1024);
        recorder.encoder.StartTask(static_cast<int>(std::size(cases)));
        ASSERT_TRUE(recorder.waitForBatchEnd());
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].label);
        const TTerminateInfo* info = recorder.terminateOf(static_cast<int>(i));
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(info->Failed);
        EXPECT_NE(info->FailureText.find(cases[i].reason), std::string::npos) << info->FailureText;
        EXPECT_EQ(info->OutputFile, "");
        EXPECT_EQ(namesIn(folders[i]), std::set<std::string> {});
    }
}

TEST(KeptOutput, RunsIntoOneFolderNeverShareAName)
{
    const auto folder = testFolder("claimed");
    const fs::path source = aviSource(160, 120, 2.0);
    ASSERT_FALSE(source.empty());
    const std::string target = (folder / "clip_(new).mp4").string();
    // Two converters planned the same free name and start together.
    EventLoop loop;
    RecordingEncoder first(loop);
    RecordingEncoder second(loop);
    for (RecordingEncoder* recorder : { &first, &second }) {
        const int task = recorder->encoder.AddTask(source.string(), TInputOptions { source.string(), "" });
        ASSERT_EQ(recorder->encoder.SetOutput(task, target, TOutputOptions {}), task);
    }
    first.encoder.StartTask(1);
    second.encoder.StartTask(1);
    ASSERT_TRUE(first.waitForBatchEnd());
    ASSERT_TRUE(second.waitForBatchEnd());

    std::set<std::string> reported;
    for (RecordingEncoder* recorder : { &first, &second }) {
        const TTerminateInfo* info = recorder->terminateOf(0);
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(info->RanToEnd && !info->Failed) << info->FailureText;
        EXPECT_EQ(recorder->encoder.TaskOutputOptions(0, 0).TargetFile, info->OutputFile);
        EXPECT_TRUE(probeFile(info->OutputFile).decodesCleanly) << info->OutputFile;
        reported.insert(fs::path(info->OutputFile).filename().string());
    }
    EXPECT_EQ(reported, (std::set<std::string> { "clip_(new).mp4", "clip_(new_1).mp4" }));
    EXPECT_EQ(namesIn(folder), reported);

    // A file that appeared after the plan was made is left as it is.
    const fs::path late = folder / "late_(new).mp4";
    std::ofstream(late) << "not ours";
    const TTerminateInfo info = convertOne(source.string(), "", late.string(), "");
    EXPECT_TRUE(info.RanToEnd && !info.Failed) << info.FailureText;
    EXPECT_EQ(info.OutputFile, (folder / "late_(new_1).mp4").string());
    std::string kept;
    std::getline(std::ifstream(late), kept);
    EXPECT_EQ(kept, "not ours");
}

// A ".part" of the output's name that already exists (a planted link, a
// file of another writer) is never written through or truncated: the task
// takes the next numbered name.
TEST(KeptOutput, AnExistingPartOfTheNameIsLeftAndTheNextNameTaken)
{
    const auto folder = testFolder("planted-part");
    const fs::path source = aviSource(160, 120, 1.0);
    ASSERT_FALSE(source.empty());
    const fs::path victim = folder / "victim.txt";
    std::ofstream(victim) << "keep me";
    fs::create_symlink(victim, folder / "clip_(new).mp4.part");
    std::ofstream(folder / "other_(new).mp4.part") << "someone's";
    for (const char* name : { "clip_(new).mp4", "other_(new).mp4" }) {
        SCOPED_TRACE(name);
        const TTerminateInfo info = convertOne(source.string(), "", (folder / name).string(), "");
        EXPECT_TRUE(info.RanToEnd && !info.Failed) << info.FailureText;
        EXPECT_EQ(fs::path(info.OutputFile).filename().string(), convert::numberedOutputName(name, 1));
        EXPECT_TRUE(probeFile(info.OutputFile).decodesCleanly);
    }
    std::string kept;
    std::getline(std::ifstream(victim), kept);
    EXPECT_EQ(kept, "keep me");
    EXPECT_TRUE(fs::is_symlink(folder / "clip_(new).mp4.part"));
    EXPECT_EQ(namesIn(folder),
        (std::set<std::string> {
            "victim.txt", "clip_(new).mp4.part", "other_(new).mp4.part", "clip_(new_1).mp4", "other_(new_1).mp4" }));
}

// What a program ending at once removes: the files of a claim still being
// written, never a kept output, nor a claim its task has given up.
TEST(KeptOutput, AnAbruptEndRemovesOnlyUnfinishedClaims)
{
    const auto folder = testFolder("abrupt-end");
    const std::string kept = (folder / "kept_(new).mp4").string();
    const std::string unfinished = (folder / "unfinished_(new).mp4").string();
    std::string error;
    {
        convert::ClaimedName keptClaim;
        convert::ClaimedName unfinishedClaim;
        ASSERT_TRUE(keptClaim.claim(kept, false, error)) << error;
        ASSERT_TRUE(unfinishedClaim.claim(unfinished, false, error)) << error;
        // The part is held while it is written: a cleaner of leftovers can
        // tell it from a killed writer's.
        const int probe = ::open(unfinishedClaim.writePath().c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(probe, 0);
        EXPECT_NE(::flock(probe, LOCK_EX | LOCK_NB), 0);
        ::close(probe);
        std::ofstream(keptClaim.writePath()) << "media";
        std::ofstream(unfinishedClaim.writePath()) << "half";
        ASSERT_TRUE(keptClaim.keep(error)) << error;

        convert::temporary_outputs::discardAll();
        EXPECT_EQ(namesIn(folder), std::set<std::string> { "kept_(new).mp4" });
    }

    // A claim discarded by its task leaves the table too: a name someone
    // else takes afterwards is not removed by a later abrupt end.
    convert::ClaimedName given;
    ASSERT_TRUE(given.claim(unfinished, false, error)) << error;
    given.discard();
    std::ofstream(unfinished) << "another program's file";
    convert::temporary_outputs::discardAll();
    EXPECT_EQ(namesIn(folder), (std::set<std::string> { "kept_(new).mp4", "unfinished_(new).mp4" }));
}

// A claim that replaces leaves the file of its name as it is until the
// output is kept, and never removes it: not when the task gives up, not when
// the program ends at once.
TEST(KeptOutput, AReplacingClaimTouchesTheOldFileOnlyToReplaceIt)
{
    const auto folder = testFolder("replacing-claim");
    const std::string target = (folder / "clip.mp4").string();
    const auto contentOf = [](const std::string& file) {
        std::string text;
        std::getline(std::ifstream(file), text);
        return text;
    };
    std::string error;
    for (const bool abrupt : { false, true }) {
        std::ofstream(target) << "old";
        convert::ClaimedName claim;
        ASSERT_TRUE(claim.claim(target, true, error)) << error;
        EXPECT_EQ(claim.finalPath(), target);
        EXPECT_EQ(claim.writePath(), target + ".part");
        std::ofstream(claim.writePath()) << "half";
        if (abrupt)
            convert::temporary_outputs::discardAll();
        else
            claim.discard();
        EXPECT_EQ(namesIn(folder), std::set<std::string> { "clip.mp4" });
        EXPECT_EQ(contentOf(target), "old");
    }
    convert::ClaimedName claim;
    ASSERT_TRUE(claim.claim(target, true, error)) << error;
    std::ofstream(claim.writePath()) << "new";
    ASSERT_TRUE(claim.keep(error)) << error;
    EXPECT_EQ(namesIn(folder), std::set<std::string> { "clip.mp4" });
    EXPECT_EQ(contentOf(target), "new");

    // A link planted under the part's name is refused, never written through.
    const fs::path victim = folder / "victim.txt";
    std::ofstream(victim) << "keep me";
    fs::create_symlink(victim, target + ".part");
    convert::ClaimedName refused;
    EXPECT_FALSE(refused.claim(target, true, error));
    EXPECT_NE(error.find("clip.mp4.part"), std::string::npos) << error;
    EXPECT_EQ(contentOf(victim.string()), "keep me");
    EXPECT_EQ(contentOf(target), "new");
}

TEST(KeptOutput, NumberedNamesFitAFileName)
{
    struct Case {
        std::string path;
        long long n;
        std::string expected;
    };
    const std::string longBase(250, 'x');
    const Case cases[] {
        { "/o/clip_(new).mp4", 1, "/o/clip_(new_1).mp4" },
        { "/o/clip_(new_9)_psp.mp4", 10, "/o/clip_(new_10)_psp.mp4" },
        { "/o/a_(new)_(new).mp4", 2, "/o/a_(new)_(new_2).mp4" },
        { "/o/plain.mkv", 3, "/o/plain_(new_3).mkv" },
        { "/o/.hidden", 1, "/o/.hidden_(new_1)" },
        { "/o/" + longBase + "_(new).mp4", 12, "/o/" + std::string(255 - 5 - 9 - 4, 'x') + "_(new_12).mp4" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(convert::numberedOutputName(c.path, c.n), c.expected);
    }
    // Never cut inside a character: an odd byte, then two-byte characters.
    std::string accents = "a";
    for (int i = 0; i < 124; ++i)
        accents += "\xC3\xA9";
    const std::string name = fs::path(convert::numberedOutputName("/o/" + accents + ".mp4", 1)).filename().string();
    EXPECT_LE(name.size() + 5, 255u);
    EXPECT_EQ(name.substr(name.size() - 12), "_(new_1).mp4");
    EXPECT_EQ((name.size() - 12) % 2, 1u) << "cut inside a character";
}

// The converter with a short stall limit, run through its own queue.
struct StallFixture : ::testing::Test {
    void start(const fs::path& input, const fs::path& target, std::chrono::milliseconds stallLimit,
        const std::string& outputOptions = {})
    {
        encoder = std::make_unique<convert::ConverterEncoder>(
            [stallLimit](int, const convert::TaskSpec& task, convert::JobControl& control) {
                convert::TaskSpec limited = task;
                limited.inputLimits.stallLimit = stallLimit;
                return convert::Transcoder(limited, control).run();
            });
        encoder->setEventDispatcher(loop.dispatcher());
        // Every packet reports, so the position follows what was read.
        encoder->setProgressInterval(0ms);
        EncoderEvents events;
        events.OnProgress = [this](const TProgressInfo& info) { positionUs = info.CurrentTime; };
        events.OnTerminate = [this](const TTerminateInfo& info) {
            if (info.EngineTask == 0)
                ended = info;
        };
        encoder->setEvents(std::move(events));
        const int task = encoder->addTask(input.string(), TInputOptions { input.string(), "" });
        TOutputOptions options;
        options.OptionText = outputOptions;
        ASSERT_EQ(encoder->setOutput(task, target.string(), options), task) << encoder->failureText();
        ASSERT_TRUE(encoder->startTasks(1));
    }

    EventLoop loop;
    std::unique_ptr<convert::ConverterEncoder> encoder;
    std::int64_t positionUs = 0;
    std::optional<TTerminateInfo> ended;
};

TEST_F(StallFixture, ASourceThatStopsYieldingDataFails)
{
    const auto folder = testFolder("stalled");
    start(zeroTailedSource(folder), folder / "out_(new).mp4", 300ms);
    ASSERT_TRUE(loop.runUntil([this] { return ended.has_value(); }, 60s));
    EXPECT_TRUE(ended->Failed);
    EXPECT_NE(ended->FailureText.find("the source stopped yielding data"), std::string::npos) << ended->FailureText;
    EXPECT_EQ(namesIn(folder), std::set<std::string> { "preallocated.avi" });
}

TEST_F(StallFixture, StopEndsALongReadAndKeepsTheOutput)
{
    const auto folder = testFolder("stopped-read");
    // An encoder without look-ahead, so the position shows what was read.
    start(zeroTailedSource(folder), folder / "out_(new).mkv", 60s, " -c:v mpeg4");
    // Half of the two seconds of media is written; a moment later the rest
    // is read and the demuxer is searching the zeros.
    ASSERT_TRUE(loop.runUntil([this] { return positionUs >= 1'000'000 || ended.has_value(); }, 60s));
    ASSERT_FALSE(ended.has_value()) << ended->FailureText;
    std::this_thread::sleep_for(500ms);
    encoder->stopTasks(false);
    // Far less than the search through the zeros would take.
    ASSERT_TRUE(loop.runUntil([this] { return ended.has_value(); }, 10s));
    EXPECT_FALSE(ended->RanToEnd);
    EXPECT_FALSE(ended->Failed) << ended->FailureText;
    EXPECT_EQ(ended->OutputFile, (folder / "out_(new).mkv").string());
    const ProbedFile probed = probeFile(folder / "out_(new).mkv");
    EXPECT_TRUE(probed.decodesCleanly);
    EXPECT_GT(probed.durationSeconds, 1.5);
    EXPECT_EQ(namesIn(folder), (std::set<std::string> { "out_(new).mkv", "preallocated.avi" }));
}

// A task whose stop was asked for while its input was still opening.
class StoppedControl final : public convert::JobControl {
public:
    bool proceed() override { return false; }
    bool stopRequested() const override { return true; }
    void reportProgress(std::int64_t, std::int64_t) override { }
    void runVideoHook(THookInfo&) override { }
};

TEST(KeptOutput, AStopWhileTheInputOpensEndsTheTaskWithNothingWritten)
{
    const auto folder = testFolder("stopped-open");
    const fs::path source = aviSource(160, 120, 2.0);
    ASSERT_FALSE(source.empty());
    convert::TaskSpec task;
    task.inputs.push_back({ TInputOptions { source.string(), "" }, {} });
    task.hasOutput = true;
    task.output.TargetFile = (folder / "out_(new).mkv").string();
    StoppedControl control;
    const convert::JobOutcome outcome = convert::Transcoder(task, control).run();
    EXPECT_FALSE(outcome.ranToEnd);
    EXPECT_FALSE(outcome.failed) << outcome.failureText;
    EXPECT_EQ(outcome.outputFile, "");
    EXPECT_EQ(namesIn(folder), std::set<std::string> {});
}

} // namespace
} // namespace tessaly::engine::convert_tests
