// The sampled estimate through the real engine on a generated source: it
// lands within a fifth of the size the real conversion writes, for the
// encoders with a constant quality; a cancelled sample tells no estimate
// and leaves nothing behind.

#include "SizeSampler.h"
#include "BatchQueue.h"
#include "EngineLibrary.h"
#include "EngineMediaLookup.h"
#include "MediaFixtures.h"
#include "PostedEventLoop.h"
#include "SourceTask.h"
#include "TFFDecoder.h"
#include "TFFEncoder.h"
#include "tessaly/engine/EngineApi.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <mutex>
#include <optional>
#include <string>

namespace tessaly::estimate {
namespace {

namespace fs = std::filesystem;

// Twenty seconds of the moving test pattern at 320 x 240 with a tone: long
// enough that the four pieces stand for a fifth of it.
fs::path Source()
{
    // Being static, the folder is made fresh on the first call and then shared by every later call
    // in the process. It lies outside the fixture's folder_, so TearDown leaves the source in
    // place for the next test.
    static const fs::path folder = tessaly::testing::freshTestFolder("estimate-sources");
    const tessaly::testing::FixtureSpec spec { "pattern", "mp4", ".mp4", "libx264", 320, 240, 25,
        { { "aac", 2, 44100, 440 } }, 20.0, "" };
    const fs::path file = folder / (spec.name + spec.extension);
    std::string error;
    // Only the first call has to write the file; later ones find it and skip the encoding. A
    // failed write is recorded, but the path is still returned.
    if (!fs::exists(file) && !tessaly::testing::writeFixture(spec, file, error))
        ADD_FAILURE() << error;
    return file;
}

// Each test works in a folder named after itself. QualityTask and Settings build the input, Sample
// runs the sampler on it, and ConvertedBytes runs the full batch on the same input for comparison.
class SizeSamplerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GoogleTest constructs the fixture, probe_ and media_ included, before SetUp, so the
        // engine is bound after they exist but before a test body uses them.
        engine::EngineLibrary::instance().bindLinked(TessalyEngineApi());
        folder_ = tessaly::testing::freshTestFolder(
            std::string("estimate-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The probed source with a constant-quality profile of the container
    // and encoder.
    TTree QualityTask(const std::string& ext, const std::string& videoEncoder, std::int32_t quality)
    {
        std::string error;
        std::optional<TTree> task = run::ProbeSourceTask(probe_, Source().string(), 1, error);
        EXPECT_TRUE(task) << error;
        // ASSERT_ macros need a function returning void, so the failure is recorded above and an
        // empty task is returned instead of dereferencing the optional.
        if (!task)
            return {};
        task->ProfileName = "Test profile";
        task->State = TaskState::Ready;
        task->OutputExt = ext;
        task->TargetWidth = task->TargetHeight = -1;
        // AddVideoBitRateOption checks QualityMode before this rate, so with that mode on no "-b:v
        // 300k" is added.
        task->VideoBitRate = 300000;
        task->VideoQuality = quality;
        task->FrameRate = 0;
        task->SampleRate = -1;
        // A picked rate, not the -1 that means the source's. AddAudioBitRateOption writes 96k for
        // .mp4, .webm and .avi, but 128k for .mkv, whose lowest rate is 128000.
        task->AudioBitRate = 96000;
        task->Channels = -1;
        task->VideoEncoder = videoEncoder;
        task->AudioEncoder = "Smart Fit";
        task->AspectText = "Auto";
        task->Volume = -1;
        return *task;
    }

    BuilderSettings Settings(const std::string& subfolder) const
    {
        BuilderSettings settings;
        // Appending an empty path makes the folder's text end in a separator.
        settings.OutputFolder = (folder_ / subfolder / "").string();
        fs::create_directories(settings.OutputFolder);
        return settings;
    }

    SampleOutcome Sample(const TTree& task, const BuilderSettings& settings, const fs::path& sampleFolder)
    {
        // Declared before the sampler so that it is destroyed after it: the callback holds it by
        // reference. A promise takes one value, so a second outcome would throw.
        std::promise<SampleOutcome> told;
        // Normal priority: an idle one could wait behind the rest of a busy
        // test run.
        SizeSampler sampler({ task, settings, sampleFolder, engine::TThreadPriority::Normal }, media_,
            [&](const SampleOutcome& outcome) { told.set_value(outcome); });
        std::future<SampleOutcome> outcome = told.get_future();
        EXPECT_EQ(outcome.wait_for(std::chrono::minutes(2)), std::future_status::ready);
        return outcome.get();
    }

    // The size of the output the batch writes for the task.
    std::uintmax_t ConvertedBytes(TTree task, const BuilderSettings& settings)
    {
        // Declared before the encoder, which posts its events through this loop's dispatcher, so
        // the loop outlives it.
        engine::PostedEventLoop loop;
        engine::TFFEncoder encoder;
        encoder.SetEventDispatcher(loop.Dispatcher());
        bool ended = false;
        std::string output;
        // A negative EngineTask marks the end of the whole batch; other calls report one task. A
        // failed task leaves output empty, which makes the function return 0.
        encoder.OnTerminate = [&](const engine::TTerminateInfo& info) {
            if (info.EngineTask < 0)
                ended = true;
            else if (!info.Failed)
                output = info.OutputFile;
        };
        run::EncoderTaskQueue queue(encoder);
        BuilderState state;
        // The queue gets a pointer to the by-value parameter, so the caller's task stays as it was
        // sampled.
        const run::QueueResult queued = run::QueueTasks(queue, { { &task, settings, {} } }, media_, state);
        EXPECT_TRUE(queued.ok) << queued.failureText << queued.encoderRefusal;
        encoder.StartTask(1);
        EXPECT_TRUE(loop.RunUntil(ended, std::chrono::minutes(2)));
        EXPECT_FALSE(output.empty());
        return output.empty() ? 0 : fs::file_size(output);
    }

    fs::path folder_;
    engine::TFFDecoder probe_;
    EngineMediaLookup media_;
};

TEST_F(SizeSamplerTest, EstimateIsWithinAFifthOfTheConvertedSize)
{
    struct Case {
        const char* what;
        const char* ext;
        const char* encoder;
        std::int32_t quality;
    };
    const Case cases[] = {
        { "H.264 in MP4", ".mp4", "H264", 22 },
        { "H.265 in Matroska", ".mkv", "H265", 28 },
        { "VP9 in WebM", ".webm", "VP9", 30 },
        { "MPEG-4 in AVI", ".avi", "mpeg4", 18 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TTree task = QualityTask(c.ext, c.encoder, c.quality);
        // Skipping the dot turns ".mp4" into "mp4", giving each case its own output folder.
        const BuilderSettings settings = Settings(c.ext + 1);
        const fs::path samples = folder_ / "samples";
        const SampleOutcome outcome = Sample(task, settings, samples);
        ASSERT_TRUE(outcome.bytes) << outcome.failureText;
        EXPECT_FALSE(fs::exists(samples)) << "the pieces are removed";
        const double real = static_cast<double>(ConvertedBytes(task, settings));
        ASSERT_GT(real, 0);
        // With 1,000,000 bytes converted, estimates from about 800,000 to 1,200,000 pass. The
        // check above keeps the divisor from being zero.
        EXPECT_NEAR(static_cast<double>(*outcome.bytes) / real, 1.0, 0.2)
            << "estimate " << *outcome.bytes << " bytes, converted " << real;
    }
}

TEST_F(SizeSamplerTest, ACancelledSampleTellsNoEstimateAndLeavesNothing)
{
    const TTree task = QualityTask(".mkv", "H265", 22);
    const fs::path samples = folder_ / "samples";
    // Outlives the inner block, whose end destroys the sampler while the callback may still be
    // due.
    std::promise<SampleOutcome> told;
    {
        SizeSampler sampler({ task, Settings("out"), samples, engine::TThreadPriority::Normal }, media_,
            [&](const SampleOutcome& outcome) { told.set_value(outcome); });
        sampler.Cancel();
        // Returned at once; the pieces stop on the sampler's thread.
    }
    std::future<SampleOutcome> outcome = told.get_future();
    // A wait of zero seconds only polls, so this passes only if the outcome was delivered by the
    // time the sampler's destructor returned.
    ASSERT_EQ(outcome.wait_for(std::chrono::seconds(0)), std::future_status::ready)
        << "told before the sampler was gone";
    const SampleOutcome result = outcome.get();
    EXPECT_TRUE(result.cancelled);
    EXPECT_FALSE(result.bytes);
    EXPECT_FALSE(fs::exists(samples));
    EXPECT_TRUE(fs::is_empty(folder_ / "out")) << "nothing reaches the output folder";
}

// The .webm container rule fills in a video codec only when none was chosen, so it does not
// replace the picked mpeg4 with libvpx. The test looks for the encoder's name in the reason, not
// for its exact wording.
TEST_F(SizeSamplerTest, AFailingPieceIsToldWithTheConvertersReason)
{
    // The MPEG-4 encoder cannot write into WebM: refused before anything
    // is written.
    const SampleOutcome outcome = Sample(QualityTask(".webm", "mpeg4", 22), Settings("out"), folder_ / "samples");
    EXPECT_FALSE(outcome.bytes);
    EXPECT_FALSE(outcome.cancelled);
    EXPECT_NE(outcome.failureText.find("mpeg4"), std::string::npos) << outcome.failureText;
}

} // namespace
} // namespace tessaly::estimate
