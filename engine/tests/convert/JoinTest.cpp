// Joining a task's inputs one after the other into one output.

#include "ConvertTestSupport.h"
#include "ProgramProbe.h"

#include <gtest/gtest.h>

namespace tessaly::engine::convert_tests {
namespace {

// Joins short parts as the inputs of one task and compares the output's probed frames, durations,
// sizes and chapters with those of the parts. The join helper queues the parts in order, runs the
// task to its end and returns the probed target; the mismatch test drives the encoder itself
// because it expects a failure. At 25 pictures a second kFrame is 0.04 s, and the duration checks
// allow 2 * kFrame = 0.08 s of drift.
constexpr double kFrame = 1.0 / 25;

// The list must hold at least one path: the first opens the task and the rest are added to it in
// order. The checks are EXPECT because ASSERT returns without a value and can't be used in a
// function that returns one, so a failed step is recorded and the run goes on.
ProbedFile join(
    const std::vector<std::filesystem::path>& parts, const std::filesystem::path& target, const std::string& options)
{
    EventLoop loop;
    RecordingEncoder recorder(loop);
    TFFEncoder& encoder = recorder.encoder;
    const int task = encoder.AddTask(parts[0].string(), TInputOptions { parts[0].string(), "" });
    for (std::size_t i = 1; i < parts.size(); ++i)
        EXPECT_EQ(encoder.AddInput(task, parts[i].string(), TInputOptions { parts[i].string(), "" }), task);
    TOutputOptions output;
    output.OptionText = options;
    output.JoinInputs = true;
    EXPECT_EQ(encoder.SetOutput(task, target.string(), output), task) << encoder.LastFailureText();
    encoder.StartTask(1);
    EXPECT_TRUE(recorder.waitForBatchEnd());
    const TTerminateInfo* info = recorder.terminateOf(task);
    // The null test comes first in both places, so a task that reported no end fails with a
    // message instead of a crash.
    EXPECT_TRUE(info && info->RanToEnd && !info->Failed) << (info ? info->FailureText : "no end");
    return probeFile(target);
}

TEST(Join, StreamCopyOfPartsMadeAlikeKeepsTimeGoing)
{
    const auto folder = testFolder("join-copy");
    const auto one = folder / "one.mkv";
    const auto two = folder / "two.mkv";
    for (const auto& [source, part] :
        { std::pair { aviSource(160, 120, 1.0), one }, { aviSource(160, 120, 2.0), two } })
        ASSERT_FALSE(convertOne(source.string(), "", part.string(), " -c:v libx264 -c:a ac3").Failed);

    // The same part may come twice: with about 25 pictures in one and 50 in two, the sum below is
    // about 100, and a picture lost or doubled at a seam breaks the equality.
    const ProbedFile joined = join({ one, two, one }, folder / "joined.mkv", " -c:v copy -c:a copy");
    EXPECT_TRUE(joined.decodesCleanly);
    EXPECT_EQ(joined.video.codec, "h264");
    EXPECT_EQ(joined.audio.codec, "ac3");
    EXPECT_EQ(joined.video.frames, probeFile(one).video.frames * 2 + probeFile(two).video.frames);
    EXPECT_NEAR(
        joined.durationSeconds, probeFile(one).durationSeconds * 2 + probeFile(two).durationSeconds, 2 * kFrame);
}

TEST(Join, TheJoinedOutputHasAChapterPerPart)
{
    if (!tessaly::testing::haveProbePrograms())
        GTEST_SKIP() << "no ffprobe program to check with";
    const auto folder = testFolder("join-chapters");
    const auto one = folder / "one.mkv";
    const auto two = folder / "two.mkv";
    for (const auto& [source, part] :
        { std::pair { aviSource(160, 120, 1.0), one }, { aviSource(160, 120, 2.0), two } })
        ASSERT_FALSE(convertOne(source.string(), "", part.string(), " -c:v libx264 -c:a ac3").Failed);
    for (const char* extension : { ".mkv", ".mp4" }) {
        SCOPED_TRACE(extension);
        const auto target = folder / (std::string("joined") + extension);
        join({ one, two }, target, " -c:v copy -c:a copy");
        const auto facts = tessaly::testing::probeWithProgram(target);
        ASSERT_EQ(facts.chapters.size(), 2u);
        EXPECT_NEAR(facts.chapters[0].startSeconds, 0.0, 0.01);
        // The second chapter begins where the first part ends, so it starts at that file's probed
        // length, about one second.
        EXPECT_NEAR(facts.chapters[1].startSeconds, probeFile(one).durationSeconds, 2 * kFrame);
        EXPECT_EQ(facts.chapters[1].title, "Part 2");
    }
}

TEST(Join, ReencodedPartsOfOtherSizesAreMadeToMatchTheFirst)
{
    const auto folder = testFolder("join-encode");
    const std::vector<std::filesystem::path> parts
        = { aviSource(160, 120, 1.0), aviSource(320, 240, 1.0), aviSource(160, 120, 2.0) };
    // Lengths are probed rather than taken as 1 + 1 + 2, since a file's real duration may differ a
    // little from the one asked for.
    double partsSeconds = 0;
    for (const auto& part : parts)
        partsSeconds += probeFile(part).durationSeconds;
    const ProbedFile joined = join(parts, folder / "joined.mp4", " -ar 48000");
    EXPECT_TRUE(joined.decodesCleanly);
    EXPECT_EQ(joined.video.width, 160);
    EXPECT_EQ(joined.video.height, 120);
    EXPECT_EQ(joined.audio.sampleRate, 48000);
    // Each part lasts as long as its longer stream (here the sound); the
    // picture's gaps are filled by repeats.
    EXPECT_NEAR(joined.durationSeconds, partsSeconds, 2 * kFrame);
    EXPECT_NEAR(joined.video.frames, partsSeconds * 25, 2);
    // Sound and picture end together: the audio kept in step.
    EXPECT_NEAR(joined.audio.durationSeconds, joined.video.durationSeconds, 2 * kFrame);
}

TEST(Join, CopyRefusesPartsThatDoNotMatch)
{
    const auto folder = testFolder("join-mismatch");
    EventLoop loop;
    RecordingEncoder recorder(loop);
    TFFEncoder& encoder = recorder.encoder;
    const auto small = aviSource(160, 120, 1.0);
    const auto large = aviSource(320, 240, 1.0);
    ASSERT_EQ(encoder.AddTask(small.string(), TInputOptions { small.string(), "" }), 0);
    ASSERT_EQ(encoder.AddInput(0, large.string(), TInputOptions { large.string(), "" }), 0);
    TOutputOptions output;
    output.OptionText = " -c:v copy -c:a copy";
    output.JoinInputs = true;
    // The mismatch isn't refused here: SetOutput accepts the options, and the failure arrives in
    // the end report once the task runs.
    ASSERT_EQ(encoder.SetOutput(0, (folder / "joined.mkv").string(), output), 0);
    encoder.StartTask(1);
    ASSERT_TRUE(recorder.waitForBatchEnd());
    const TTerminateInfo* info = recorder.terminateOf(0);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->Failed);
    EXPECT_NE(info->FailureText.find("joined"), std::string::npos) << info->FailureText;
    // A failed task leaves no file behind.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

} // namespace
} // namespace tessaly::engine::convert_tests
