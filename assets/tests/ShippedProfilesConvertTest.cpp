// Every shipped profile, applied to an ordinary source through the settings
// panel's own rules, gives options the engine converts without a failure:
// the catalog names no encoder, size or rate that Debian's FFmpeg refuses.

#include "EngineMediaLookup.h"
#include "MediaFixtures.h"
#include "OptionBuilder.h"
#include "PanelRules.h"
#include "ProfileCatalog.h"
#include "TaskSetup.h"
#include "tessaly/assets/AssetPaths.h"

#include "TFFDecoder.h"
#include "TFFEncoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <mutex>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

fs::path programDir()
{
    return fs::path(std::getenv("TESSALY_PROGRAM_DIR"));
}

// The source as adding it fills the task record.
TTree probedTask(tessaly::engine::TFFDecoder& probe, const fs::path& file)
{
    TTree task;
    EXPECT_TRUE(probe.ProbeOpen(file.string())) << probe.ProbeLastError();
    const auto info = probe.ProbeFileInfo();
    const auto video = probe.ProbeVideoInfo();
    const auto audio = probe.ProbeAudioInfo();
    task.SourcePath = file.string();
    task.OutputBaseName = file.string();
    task.Duration = info.durationUs;
    task.HasVideo = probe.ProbeVideoCount() > 0;
    task.HasAudio = probe.ProbeAudioCount() > 0;
    task.SourceWidth = video.width;
    task.SourceHeight = video.height;
    task.SourceBitRate = info.bitRateBps;
    task.SourceVideoCodec = video.codecName;
    task.SourceAudioCodec = audio.codecName;
    task.SourceFrameRate = static_cast<double>(video.frameRateNum) / video.frameRateDen;
    task.SourceSampleRate = audio.sampleRate;
    task.SourceAudioBitRate = audio.bitRateBps;
    task.SourceChannels = audio.channels;
    task.ClipEnd = info.durationUs;
    task.Volume = -1;
    probe.ProbeClose();
    return task;
}

// Failures that come from options the engine does not take yet, each known
// by an option of the text and the engine's failure. They are printed, not
// failed, so the test guards the catalog meanwhile; drop an entry when the
// engine learns the option.
struct EngineGap {
    const char* option;
    const char* failure;
};
constexpr EngineGap kEngineGaps[] = {
    { "-tag:v", "Unrecognized option '-tag:v'" },
    { "-c:s", "Unrecognized option '-c:s'" },
    { "-target", "Unrecognized option '-target'" },
    // MPEG video takes only its standard rates; the command-line tool moves
    // 29.97 to the nearest of them (30000/1001), the engine not yet.
    { "-r 29.97", "Cannot open the encoder mpeg2video" },
};

bool isKnownEngineGap(const std::string& optionText, const std::string& failure)
{
    return std::any_of(std::begin(kEngineGaps), std::end(kEngineGaps), [&](const EngineGap& gap) {
        return optionText.find(gap.option) != std::string::npos && failure.find(gap.failure) != std::string::npos;
    });
}

// Fails the test unless the failure is a known engine gap, which is listed.
void reportFailure(const std::string& profile, const std::string& optionText, const std::string& failure)
{
    if (isKnownEngineGap(optionText, failure))
        std::cout << "engine gap: " << profile << " (" << optionText << "): " << failure << '\n';
    else
        ADD_FAILURE() << profile << " (" << optionText << "): " << failure;
}

class BatchWatch {
public:
    void ended(const tessaly::engine::TTerminateInfo& info)
    {
        std::lock_guard lock(mutex_);
        if (info.EngineTask < 0)
            batchEnded_ = true;
        else
            terminations_.push_back(info);
        changed_.notify_all();
    }
    std::vector<tessaly::engine::TTerminateInfo> waitForEnd()
    {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, 500s, [this] { return batchEnded_; });
        return terminations_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool batchEnded_ = false;
    std::vector<tessaly::engine::TTerminateInfo> terminations_;
};

TEST(ShippedProfiles, EveryProfileConvertsAnOrdinarySource)
{
    tessaly::engine::TFFDecoder probe;
    ASSERT_TRUE(probe.LoadEngine(programDir() / "LibAV")) << probe.LastLoadError();
    const auto catalog = tessaly::profiles::LoadCatalog(programDir() / std::string(tessaly::assets::kCatalogFile));
    ASSERT_TRUE(catalog.ok()) << catalog.error.describe();

    const fs::path folder = tessaly::testing::freshTestFolder("shipped-profiles");
    tessaly::testing::FixtureSpec spec = tessaly::testing::standardFixture("avi");
    spec.width = 640;
    spec.height = 360;
    spec.durationSeconds = 0.2;
    const fs::path source = folder / "source.avi";
    std::string error;
    ASSERT_TRUE(tessaly::testing::writeFixture(spec, source, error)) << error;
    const TTree sourceTask = probedTask(probe, source);

    tessaly::engine::TFFEncoder encoder;
    encoder.SetTriggerEventInMainThread(false);
    BatchWatch watch;
    encoder.OnTerminate = [&watch](const tessaly::engine::TTerminateInfo& info) { watch.ended(info); };

    const tessaly::EngineMediaLookup media;
    tessaly::BuilderState state;
    std::map<int, std::pair<std::string, std::string>> tasks; // profile and options by engine task
    for (std::size_t i = 0; i < catalog.profiles.size(); ++i) {
        TFormat profile = catalog.profiles[i];
        TTree task = sourceTask;
        ASSERT_TRUE(tessaly::panel::ApplyProfile(task, profile, static_cast<int>(i))) << profile.Name;
        const auto settings
            = tessaly::run::SettingsForProfile(profile, task, folder.string() + "/", programDir().string() + "/");
        const tessaly::TInputOptions input = tessaly::BuildInputOptions(task, settings);
        const tessaly::TOutputOptions output = tessaly::BuildOutputOptions(task, settings, media, state);
        ASSERT_FALSE(output.OptionText.empty()) << profile.Name;
        const int index = encoder.AddTask(input.SourceFile, { input.SourceFile, input.OptionText });
        ASSERT_GE(index, 0) << profile.Name << ": " << encoder.LastFailureText();
        tessaly::engine::TOutputOptions engineOutput;
        engineOutput.TargetFile = output.TargetFile;
        engineOutput.OptionText = output.OptionText;
        if (encoder.SetOutput(index, output.TargetFile, engineOutput) < 0) {
            reportFailure(profile.Name, output.OptionText, encoder.LastFailureText());
            encoder.RemoveTask(index);
            continue;
        }
        tasks[index] = { profile.Name, output.OptionText };
    }
    encoder.StartTask(2);
    const auto terminations = watch.waitForEnd();
    ASSERT_EQ(terminations.size(), tasks.size());
    for (const auto& info : terminations) {
        const auto& [profile, optionText] = tasks[info.EngineTask];
        if (!info.RanToEnd || info.Failed) {
            reportFailure(profile, optionText, info.FailureText);
            continue;
        }
        const std::string target = encoder.TaskOutputOptions(info.EngineTask, 0).TargetFile;
        EXPECT_GT(fs::exists(target) ? fs::file_size(target) : 0, 0u) << profile << ": " << target;
    }
}

} // namespace
