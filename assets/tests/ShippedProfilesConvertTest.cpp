// Every shipped profile, applied to an ordinary source through the settings
// panel's own rules, gives options the engine converts without a failure:
// the catalog names no encoder, size or rate that Debian's FFmpeg refuses.

#include "BatchQueue.h"
#include "EngineMediaLookup.h"
#include "MediaFixtures.h"
#include "OptionBuilder.h"
#include "PanelRules.h"
#include "PostedEventLoop.h"
#include "ProfileCatalog.h"
#include "SourceTask.h"
#include "TaskSetup.h"
#include "tessaly/common/AssetPaths.h"

#include "TFFDecoder.h"
#include "TFFEncoder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

fs::path programDir()
{
    return fs::path(std::getenv("TESSALY_PROGRAM_DIR"));
}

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
    const auto sourceTask = tessaly::run::ProbeSourceTask(probe, source.string(), 1, error);
    ASSERT_TRUE(sourceTask) << error;

    tessaly::engine::TFFEncoder encoder;
    tessaly::engine::PostedEventLoop loop;
    encoder.SetEventDispatcher(loop.Dispatcher());
    bool batchEnded = false;
    std::vector<tessaly::engine::TTerminateInfo> terminations;
    encoder.OnTerminate = [&](const tessaly::engine::TTerminateInfo& info) {
        if (info.EngineTask < 0)
            batchEnded = true;
        else
            terminations.push_back(info);
    };

    const tessaly::EngineMediaLookup media;
    tessaly::BuilderState state;
    std::map<int, std::pair<std::string, std::string>> tasks; // profile and options by engine task
    for (std::size_t i = 0; i < catalog.profiles.size(); ++i) {
        TFormat profile = catalog.profiles[i];
        TTree task = *sourceTask;
        ASSERT_TRUE(tessaly::panel::ApplyProfile(task, profile, static_cast<int>(i))) << profile.Name;
        const auto settings
            = tessaly::run::SettingsForProfile(profile, task, folder.string() + "/", programDir().string() + "/");
        const tessaly::TInputOptions input = tessaly::BuildInputOptions(task, settings);
        const tessaly::TOutputOptions output = tessaly::BuildOutputOptions(task, settings, media, state);
        ASSERT_FALSE(output.OptionText.empty()) << profile.Name;
        const int index = encoder.AddTask(input.SourceFile, { input.SourceFile, input.OptionText });
        ASSERT_GE(index, 0) << profile.Name << ": " << encoder.LastFailureText();
        ASSERT_GE(encoder.SetOutput(index, output.TargetFile, tessaly::run::ToEngine(output)), 0)
            << profile.Name << " (" << output.OptionText << "): " << encoder.LastFailureText();
        tasks[index] = { profile.Name, output.OptionText };
    }
    encoder.StartTask(2);
    ASSERT_TRUE(loop.RunUntil(batchEnded, 5min)) << "no end of the batch";
    ASSERT_EQ(terminations.size(), tasks.size());
    for (const auto& info : terminations) {
        const auto& [profile, optionText] = tasks[info.EngineTask];
        EXPECT_TRUE(info.RanToEnd && !info.Failed) << profile << " (" << optionText << "): " << info.FailureText;
        const std::string target = encoder.TaskOutputOptions(info.EngineTask, 0).TargetFile;
        EXPECT_GT(fs::exists(target) ? fs::file_size(target) : 0, 0u) << profile << ": " << target;
    }
}

} // namespace
