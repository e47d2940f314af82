// Every shipped profile, applied to an ordinary source through the settings
// panel's own rules, gives options the engine converts without a failure:
// the catalog names no encoder, size or rate that Debian's FFmpeg refuses,
// and no profile refuses a size the panel takes.

#include "EngineBatch.h"
#include "EngineMediaLookup.h"
#include "MediaFixtures.h"
#include "OptionBuilder.h"
#include "PanelRules.h"
#include "ProfileCatalog.h"
#include "SourceTask.h"
#include "TaskSetup.h"
#include "tessaly/common/AssetPaths.h"

#include "TFFDecoder.h"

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

    tessaly::testing::EngineBatch batch;

    const tessaly::EngineMediaLookup media;
    tessaly::BuilderState state;
    std::map<int, std::pair<std::string, std::string>> tasks; // profile and options by engine task
    // Each video profile once more with an odd size typed in, unless its
    // target writes one size only: the builder must bring it to a size the
    // encoder takes.
    for (const char* typedSize : { "", "355*201" }) {
        for (std::size_t i = 0; i < catalog.profiles.size(); ++i) {
            TFormat profile = catalog.profiles[i];
            TTree task = *sourceTask;
            const std::string label = profile.Name + (*typedSize ? std::string(" at ") + typedSize : "");
            ASSERT_TRUE(tessaly::panel::ApplyProfile(task, profile, static_cast<int>(i))) << label;
            auto settings = tessaly::run::SettingsForProfile(
                profile, task, { folder.string() + "/", (programDir() / "Merge" / "").string() });
            if (*typedSize) {
                tessaly::run::PanelChoices choices;
                choices.resolution = typedSize;
                if (profile.Width == 0 || !tessaly::run::ApplyPanelChoices(task, settings, profile, choices).empty())
                    continue;
            }
            const tessaly::TInputOptions input = tessaly::BuildInputOptions(task, settings);
            const tessaly::TOutputOptions output = tessaly::BuildOutputOptions(task, settings, media, state);
            ASSERT_FALSE(output.OptionText.empty()) << label;
            const int index = batch.Queue(input, output);
            ASSERT_GE(index, 0) << label << " (" << output.OptionText << "): " << batch.encoder.LastFailureText();
            tasks[index] = { label, output.OptionText };
        }
    }
    ASSERT_TRUE(batch.Run(5min)) << "no end of the batch";
    ASSERT_EQ(batch.ends.size(), tasks.size());
    for (const auto& [engineTask, info] : batch.ends) {
        const auto& [profile, optionText] = tasks[engineTask];
        EXPECT_TRUE(info.RanToEnd && !info.Failed) << profile << " (" << optionText << "): " << info.FailureText;
        const std::string target = batch.encoder.TaskOutputOptions(engineTask, 0).TargetFile;
        EXPECT_GT(fs::exists(target) ? fs::file_size(target) : 0, 0u) << profile << ": " << target;
    }
}

} // namespace
