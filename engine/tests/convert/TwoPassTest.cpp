// Tasks of two passes: the progress spans both, a finished, failed or
// refused task leaves none of the statistics behind, and the first pass's
// options are checked when the output is set.

#include "ConvertTestSupport.h"
#include "EngineLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

namespace tessaly::engine::convert_tests {
namespace {

namespace fs = std::filesystem;

// A set, so that folders compare equal whatever order the directory lists its entries in.
// Subfolders are named but not entered, and a missing folder throws.
std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Both passes share the encoder settings and the statistics prefix, since the second reads what
// the first wrote. The own text must begin with a space only to match the style of the others; "
// -c:v mpeg4" with prefix p gives " -c:v mpeg4 -pass 1 -passlogfile p -an -f null". The extra text
// goes to the second pass alone, so a case can make just that one fail.
TOutputOptions TwoPasses(const std::string& own, const std::string& prefix, const std::string& secondExtra = {})
{
    TOutputOptions options;
    options.FirstPassOptionText = own + " -pass 1 -passlogfile " + prefix + " -an -f null";
    options.OptionText = own + " -pass 2 -passlogfile " + prefix + secondExtra;
    return options;
}

TEST(TwoPasses, TheStatisticsGoWhenTheTaskEndsHoweverItEnds)
{
    const fs::path source = aviSource(320, 240, 4.0);
    struct Case {
        const char* label;
        std::string own;
        std::string secondExtra;
        bool fails;
    };
    const Case cases[] = {
        { "x264", " -c:v libx264 -preset ultrafast -b:v 300k", "", false },
        { "mpeg4", " -c:v mpeg4 -b:v 300k", "", false },
        { "vp9", " -c:v libvpx-vp9 -cpu-used 8 -b:v 300k", "", false },
        // The second pass cannot open its encoder: the task fails.
        { "x264-second-pass-refused", " -c:v libx264 -preset ultrafast -b:v 300k", " -profile:v nonsense", true },
    };
    EventLoop loop;
    RecordingEncoder recorder(loop);
    recorder.encoder.SetProgressInterval(20);
    std::vector<fs::path> folders;
    for (const Case& c : cases) {
        // A folder for each task, so a leftover file can be traced to the task that left it.
        folders.push_back(testFolder(std::string("two-pass-") + c.label));
        const int task = recorder.encoder.AddTask(source.string(), TInputOptions { source.string(), "" });
        const TOutputOptions options = TwoPasses(c.own, (folders.back() / "stats").string(), c.secondExtra);
        ASSERT_GE(recorder.encoder.SetOutput(task, (folders.back() / "out.mkv").string(), options), 0)
            << recorder.encoder.LastFailureText();
    }
    // Two tasks at a time, so statistics of different tasks can exist together; each has its own
    // prefix.
    recorder.encoder.StartTask(2);
    ASSERT_TRUE(recorder.waitForBatchEnd(std::chrono::seconds(120)));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].label);
        // Looks tasks up by their place in the table, which relies on a new encoder numbering them
        // from 0 in the order added.
        const TTerminateInfo* info = recorder.terminateOf(static_cast<int>(i));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->Failed, cases[i].fails) << info->FailureText;
        // The failed task must leave its folder empty, without even a started out.mkv.
        const std::set<std::string> left
            = cases[i].fails ? std::set<std::string> {} : std::set<std::string> { "out.mkv" };
        EXPECT_EQ(namesIn(folders[i]), left);
        if (!cases[i].fails) {
            // In microseconds, and the length of the source once: the doubled time line of the
            // progress must not leak into the result.
            EXPECT_NEAR(static_cast<double>(info->KeptTime) / 1e6, 4.0, 0.1) << "the output's own length";
        }
    }
    // Both passes report on one time line twice the task's length.
    bool firstHalf = false;
    bool secondHalf = false;
    for (const TProgressInfo& progress : recorder.progress) {
        // Only the first task is followed, and reports that carry no total yet are passed over.
        if (progress.EngineTask != 0 || progress.TotalTime <= 0)
            continue;
        // Twice the 4 s of the source.
        EXPECT_NEAR(static_cast<double>(progress.TotalTime) / 1e6, 8.0, 0.2);
        firstHalf = firstHalf || progress.CurrentTime < progress.TotalTime / 2;
        // Strictly past the middle, so a second pass that began again at zero on a time line of
        // one pass would leave this false.
        secondHalf = secondHalf || progress.CurrentTime > progress.TotalTime / 2;
    }
    EXPECT_TRUE(firstHalf && secondHalf) << "the second pass moves on from the first's end";
}

// Stopped in either pass, the task keeps no statistics; stopped in the
// first, it has written nothing at all.
TEST(TwoPasses, AStopLeavesNoStatistics)
{
    // 20 s with a very slow preset on one thread, so that the stop arrives while the pass is still
    // at work.
    const fs::path source = aviSource(640, 480, 20.0);
    for (const bool inSecondPass : { false, true }) {
        SCOPED_TRACE(inSecondPass ? "second pass" : "first pass");
        const fs::path folder = testFolder(inSecondPass ? "two-pass-stop-second" : "two-pass-stop-first");
        EventLoop loop;
        RecordingEncoder recorder(loop);
        recorder.encoder.SetProgressInterval(20);
        const int task = recorder.encoder.AddTask(source.string(), TInputOptions { source.string(), "" });
        ASSERT_GE(recorder.encoder.SetOutput(task, (folder / "out.mkv").string(),
                      TwoPasses(" -c:v libx264 -preset veryslow -b:v 500k -threads 1", (folder / "stats").string())),
            0);
        recorder.encoder.StartTask(1);
        // Into the pass: past a second of it on the time line of both.
        const std::int64_t from = inSecondPass ? 21'000'000 : 1'000'000;
        // The second pass begins at 20,000,000 on the common time line, so 21,000,000 is one
        // second into it.
        ASSERT_TRUE(
            loop.runUntil([&] { return !recorder.progress.empty() && recorder.progress.back().CurrentTime >= from; },
                std::chrono::seconds(120)));
        recorder.encoder.StopTasks(false);
        // The stop is only a request; the folder may be looked at once the batch end has come.
        ASSERT_TRUE(recorder.waitForBatchEnd(std::chrono::seconds(120)));
        const TTerminateInfo* info = recorder.terminateOf(task);
        ASSERT_NE(info, nullptr);
        EXPECT_FALSE(info->Failed) << info->FailureText;
        EXPECT_FALSE(info->RanToEnd);
        // Stopped in the second pass, the unfinished out.mkv is kept and only the statistics go.
        EXPECT_EQ(namesIn(folder), inSecondPass ? std::set<std::string> { "out.mkv" } : std::set<std::string> {});
    }
}

// rfind from position 0 tests for a prefix, so names with an added ending such as stats-0.log are
// found and out.mkv is not.
std::set<std::string> statisticsIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const std::string& name : namesIn(folder))
        if (name.rfind("stats", 0) == 0)
            names.insert(name);
    return names;
}

// The program's immediate end (its second stop signal) removes the
// statistics too, in either pass and whoever writes them: our own log
// (mpeg4), x264's files with their temporary names, x265's by its settings.
TEST(TwoPasses, AnAbruptEndRemovesTheStatistics)
{
    const fs::path source = aviSource(640, 480, 20.0);
    // Here the pass number and the statistics file are given inside -x265-params and not by -pass,
    // so TwoPasses() does not fit. The file is the prefix with -0.log added, which statisticsIn()
    // still finds.
    const auto x265 = [](const std::string& prefix) {
        const std::string own = " -c:v libx265 -preset ultrafast -b:v 500k -threads 1 -passlogfile " + prefix;
        TOutputOptions options;
        options.FirstPassOptionText = own + " -x265-params pass=1:stats=" + prefix + "-0.log -an -f null";
        options.OptionText = own + " -x265-params pass=2:stats=" + prefix + "-0.log";
        return options;
    };
    const struct {
        const char* label;
        // A function of the prefix, because each case's folder is made only inside the loop.
        std::function<TOutputOptions(const std::string&)> options;
        bool inSecondPass;
    } cases[] = {
        { "x264-first-pass",
            [](const std::string& p) { return TwoPasses(" -c:v libx264 -preset veryslow -b:v 500k -threads 1", p); },
            false },
        { "x264-second-pass",
            [](const std::string& p) { return TwoPasses(" -c:v libx264 -preset veryslow -b:v 500k -threads 1", p); },
            true },
        { "mpeg4-first-pass", [](const std::string& p) { return TwoPasses(" -c:v mpeg4 -b:v 500k -threads 1", p); },
            false },
        { "x265-first-pass", x265, false },
        { "x265-second-pass", x265, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const fs::path folder = testFolder(std::string("two-pass-abrupt-") + c.label);
        EventLoop loop;
        RecordingEncoder recorder(loop);
        recorder.encoder.SetProgressInterval(20);
        const int task = recorder.encoder.AddTask(source.string(), TInputOptions { source.string(), "" });
        ASSERT_GE(
            recorder.encoder.SetOutput(task, (folder / "out.mkv").string(), c.options((folder / "stats").string())), 0)
            << recorder.encoder.LastFailureText();
        recorder.encoder.StartTask(1);
        const std::int64_t from = c.inSecondPass ? 21'000'000 : 1'000'000;
        ASSERT_TRUE(
            loop.runUntil([&] { return !recorder.progress.empty() && recorder.progress.back().CurrentTime >= from; },
                std::chrono::seconds(120)));
        // Without files to remove, the check after the cleanup would pass without proving
        // anything.
        EXPECT_FALSE(statisticsIn(folder).empty());
        // What the stop signals' handler calls before the program exits.
        const auto cleanup = TemporaryOutputsCleanup();
        ASSERT_NE(cleanup, nullptr);
        // Called while the task is still encoding, so the files are removed with their writer at
        // work.
        cleanup();
        EXPECT_EQ(statisticsIn(folder), std::set<std::string> {});
        recorder.encoder.StopTasks(false);
        ASSERT_TRUE(recorder.waitForBatchEnd(std::chrono::seconds(120)));
        // Checked again after the ordinary stop: the task's own ending must cope with files
        // already gone and must not bring any back.
        EXPECT_EQ(statisticsIn(folder), std::set<std::string> {});
    }
}

TEST(TwoPasses, AFirstPassThatWouldWriteAFileIsRefused)
{
    const fs::path source = aviSource(320, 240, 1.0);
    const fs::path folder = testFolder("two-pass-refused");
    EventLoop loop;
    RecordingEncoder recorder(loop);
    const int task = recorder.encoder.AddTask(source.string(), TInputOptions { source.string(), "" });
    TOutputOptions options = TwoPasses(" -c:v mpeg4", (folder / "stats").string());
    // Replaces the helper's text with one that lacks -an -f null, so this pass would write a real
    // output.
    options.FirstPassOptionText = " -c:v mpeg4 -pass 1 -passlogfile " + (folder / "stats").string();
    EXPECT_LT(recorder.encoder.SetOutput(task, (folder / "out.mkv").string(), options), 0);
    EXPECT_NE(recorder.encoder.LastFailureText().find("-f null"), std::string::npos)
        << recorder.encoder.LastFailureText();
    // Now -f null is there and the pass number alone is at fault, so this refusal has a different
    // reason from the one above.
    options.FirstPassOptionText = " -c:v mpeg4 -pass 3 -f null";
    EXPECT_LT(recorder.encoder.SetOutput(task, (folder / "out.mkv").string(), options), 0);
    // The message has to say which of the two option texts was refused, not only which option.
    EXPECT_NE(
        recorder.encoder.LastFailureText().find("First pass: Invalid value '3' for option '-pass'"), std::string::npos)
        << recorder.encoder.LastFailureText();
}

} // namespace
} // namespace tessaly::engine::convert_tests
