// Shipped profiles with the panel's overrides (a norm other than the disc
// profile's, a volume change) and both clip modes: the option texts the
// builder writes give the same streams through our engine as through
// Debian's ffmpeg program on the very same texts.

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

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Converts disc profiles with changed panel choices twice, through the engine and through the
// ffmpeg program, and compares the two files. Overrides() lists the cases; the test builds the
// option texts of each, queues them in one engine batch and runs ffmpeg on them straight away.
// Only after the batch has run do Probe() and MeanVolume() read the results. The engine's task
// index ties a case to its end and its files. Without the ffmpeg program the test is skipped.
const fs::path kFfmpeg = "/usr/bin/ffmpeg";

fs::path programDir()
{
    return fs::path(std::getenv("TESSALY_PROGRAM_DIR"));
}

struct Override {
    std::string label;
    // An index into the very list given to Overrides(), so it must be used with that list in the
    // same order.
    std::size_t profile;
    tessaly::run::PanelChoices panel;
    tessaly::run::ClipChoice clip;
    // The disc the chosen norm makes, whatever the profile's rate.
    int discHeight = 0; // 0: not a norm override
    // Checked together with discHeight, and left alone when that is 0.
    double discFrameRate = 0;
};

// Standard frame heights of the disc targets in PAL and NTSC.
int DiscHeight(const std::string& extension, bool pal)
{
    // ".dvd" and ".svcd" share the heights below; a VCD has half of them.
    if (extension == ".vcd")
        return pal ? 288 : 240;
    return pal ? 576 : 480;
}

// Every disc profile with the other norm; the first two of them also with a
// clip in each mode and a volume change.
std::vector<Override> Overrides(const std::vector<TFormat>& profiles)
{
    std::vector<Override> overrides;
    // Counts the disc profiles that have been given a clip.
    int clipped = 0;
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        const TFormat& profile = profiles[i];
        if (profile.Extension != ".dvd" && profile.Extension != ".vcd" && profile.Extension != ".svcd")
            continue;
        // The norm to change to, not the one the profile has. A ".dvd" of Norm 1 gives false and
        // becomes "Ntsc" with 480 lines at 30000/1001, about 29.97 fps; any other Norm becomes
        // "Pal" with 576 lines at 25.
        const bool pal = profile.Norm != 1;
        Override other { profile.Name + " in the other norm", i, {}, {}, DiscHeight(profile.Extension, pal),
            pal ? 25.0 : 30000.0 / 1001 };
        other.panel.norm = pal ? "Pal" : "Ntsc";
        overrides.push_back(other);
        if (clipped < 2) {
            // The counter is compared before it goes up: 0 == 1 makes the first clip the accurate
            // one with volume 200, 1 == 1 makes the second the fast one with volume 50.
            const bool speed = clipped++ == 1;
            // Keeps the profile's own norm and a discHeight of 0, so this case is held against
            // ffmpeg's file alone.
            Override clip { profile.Name + (speed ? " clipped for speed" : " clipped for accuracy"), i, {}, {} };
            clip.panel.volume = speed ? "50" : "200";
            clip.clip = { 500'000, 1'500'000, speed ? tessaly::ClipMode::Speed : tessaly::ClipMode::Accuracy };
            overrides.push_back(clip);
        }
    }
    return overrides;
}

// The stream facts both outputs must share.
struct Facts {
    std::string format;
    std::string videoCodec;
    // No real stream has a width of -1: a stream that just one of the two files has makes the
    // comparison fail.
    int width = -1;
    int height = -1;
    double frameRate = 0;
    double aspect = 0;
    std::string audioCodec;
    int sampleRate = -1;
    int channels = -1;
    double seconds = 0;
};

// Copies the facts out before closing, as the one probe object serves file after file.
Facts Probe(tessaly::engine::TFFDecoder& probe, const fs::path& file)
{
    Facts facts;
    if (!probe.ProbeOpen(file.string())) {
        // ADD_FAILURE marks the test failed yet lets this function return a value, which ASSERT
        // macros do not allow. The caller goes on with the default facts.
        ADD_FAILURE() << file << ": " << probe.ProbeLastError();
        return facts;
    }
    const std::string report = probe.ProbeReport();
    const std::size_t at = report.find("Format Name: ");
    // Keeps the label with the value, which does no harm as both files are cut alike. If the line
    // is the last and has no end, the rest of the report is taken.
    facts.format = at == std::string::npos ? std::string() : report.substr(at, report.find('\n', at) - at);
    facts.seconds = static_cast<double>(probe.ProbeFileInfo().durationUs) / 1e6;
    if (probe.ProbeVideoCount() > 0) {
        const auto video = probe.ProbeVideoInfo();
        facts.videoCodec = video.codecName;
        facts.width = video.width;
        facts.height = video.height;
        // The cast prevents a whole-number division, which would turn 30000/1001 into 29.
        facts.frameRate = static_cast<double>(video.frameRateNum) / video.frameRateDen;
        facts.aspect = video.displayAspect;
    }
    if (probe.ProbeAudioCount() > 0) {
        const auto audio = probe.ProbeAudioInfo();
        facts.audioCodec = audio.codecName;
        facts.sampleRate = audio.sampleRate;
        facts.channels = audio.channels;
    }
    probe.ProbeClose();
    return facts;
}

// The mean level of the audio in dB, as the ffmpeg program measures it.
std::optional<double> MeanVolume(const fs::path& file)
{
    // The null output throws the decoded sound away, and 2>&1 is needed because ffmpeg writes the
    // measured level to its error stream. -nostdin keeps it from reading the test's own input.
    const std::string command
        = kFfmpeg.string() + " -nostdin -hide_banner -i '" + file.string() + "' -af volumedetect -f null - 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return std::nullopt;
    std::string output;
    char buffer[512];
    // Pieces are joined before the search, so a label split between two reads is still found.
    while (std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    pclose(pipe);
    const std::size_t at = output.find("mean_volume: ");
    if (at == std::string::npos)
        return std::nullopt;
    // 13 is the length of "mean_volume: ". From "mean_volume: -20.5 dB" strtod reads -20.5 and
    // stops at the space.
    return std::strtod(output.c_str() + at + 13, nullptr);
}

TEST(ShippedProfiles, PanelOverridesConvertAsTheFfmpegProgramConvertsThem)
{
    if (!fs::exists(kFfmpeg))
        GTEST_SKIP() << "no ffmpeg program to compare with";
    tessaly::engine::TFFDecoder probe;
    ASSERT_TRUE(probe.LoadEngine(programDir() / "LibAV")) << probe.LastLoadError();
    auto catalog = tessaly::profiles::LoadCatalog(programDir() / std::string(tessaly::assets::kCatalogFile));
    ASSERT_TRUE(catalog.ok()) << catalog.error.describe();

    const fs::path folder = tessaly::testing::freshTestFolder("profiles-against-ffmpeg");
    const fs::path source = folder / "source.avi";
    std::string error;
    ASSERT_TRUE(tessaly::testing::writeFixture(tessaly::testing::standardFixture("avi"), source, error)) << error;
    const auto sourceTask = tessaly::run::ProbeSourceTask(probe, source.string(), 1, error);
    ASSERT_TRUE(sourceTask) << error;

    tessaly::testing::EngineBatch batch;

    struct Converted {
        std::string label;
        std::string texts;
        fs::path ours;
        fs::path theirs;
        int discHeight;
        double discFrameRate;
    };
    std::map<int, Converted> converted;
    const tessaly::EngineMediaLookup media;
    tessaly::BuilderState state;
    const auto overrides = Overrides(catalog.profiles);
    // Each disc profile gives one case and the first two give one more, so at least six disc
    // profiles are needed: 6 + 2 = 8.
    ASSERT_GE(overrides.size(), 8u) << "the catalog's disc profiles";
    for (const Override& o : overrides) {
        TFormat profile = catalog.profiles[o.profile];
        TTree task = *sourceTask;
        ASSERT_TRUE(tessaly::panel::ApplyProfile(task, profile, static_cast<int>(o.profile))) << o.label;
        auto settings = tessaly::run::SettingsForProfile(
            profile, task, { folder.string() + "/", (programDir() / "Merge" / "").string() });
        // The overrides go in after the profile's settings and before the options are built,
        // otherwise the texts would not show them.
        const auto problems = tessaly::run::ApplyPanelChoices(task, settings, profile, o.panel);
        ASSERT_TRUE(problems.empty()) << o.label << ": " << problems.front();
        ASSERT_FALSE(tessaly::run::ApplyClip(task, settings, o.clip)) << o.label;
        const tessaly::TInputOptions input = tessaly::BuildInputOptions(task, settings);
        const tessaly::TOutputOptions output = tessaly::BuildOutputOptions(task, settings, media, state);
        ASSERT_FALSE(output.OptionText.empty()) << o.label;

        const int index = batch.Queue(input, output);
        ASSERT_GE(index, 0) << o.label << " (" << output.OptionText << "): " << batch.encoder.LastFailureText();

        const fs::path ours = output.TargetFile;
        // The task index keeps files of one extension apart. The extension itself must stay, as
        // ffmpeg picks the container by it when no option names one.
        const fs::path theirs = folder / ("ffmpeg-" + std::to_string(index) + ours.extension().string());
        // The option texts are joined on without a space, so a text that is not empty has to begin
        // with one.
        const std::string command = kFfmpeg.string() + " -nostdin -v error -y" + input.OptionText + " -i '"
            + source.string() + "'" + output.OptionText + " '" + theirs.string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << o.label << ": " << command;
        converted[index] = { o.label, "in:" + input.OptionText + " out:" + output.OptionText, ours, theirs,
            o.discHeight, o.discFrameRate };
    }
    ASSERT_TRUE(batch.Run(5min)) << "no end of the batch";

    for (const auto& [index, c] : converted) {
        SCOPED_TRACE(c.label + " (" + c.texts + ")");
        // Asked first because operator[] would add an empty end for an index that never finished.
        ASSERT_TRUE(batch.ends.count(index));
        const auto& end = batch.ends[index];
        ASSERT_TRUE(end.RanToEnd && !end.Failed) << end.FailureText;
        const Facts mine = Probe(probe, c.ours);
        const Facts ref = Probe(probe, c.theirs);
        EXPECT_EQ(mine.format, ref.format);
        EXPECT_EQ(mine.videoCodec, ref.videoCodec);
        EXPECT_EQ(mine.width, ref.width);
        EXPECT_EQ(mine.height, ref.height);
        // Close enough to tell 29.97 from 30 fps, which lie 0.03 apart.
        EXPECT_NEAR(mine.frameRate, ref.frameRate, 0.01);
        EXPECT_NEAR(mine.aspect, ref.aspect, 0.01);
        EXPECT_EQ(mine.audioCodec, ref.audioCodec);
        EXPECT_EQ(mine.sampleRate, ref.sampleRate);
        EXPECT_EQ(mine.channels, ref.channels);
        EXPECT_NEAR(mine.seconds, ref.seconds, 0.1);
        // Agreement with ffmpeg does not prove the norm: a wrong norm in the shared text would
        // give two equal, wrong files. So the height and rate are also held against the disc's
        // own.
        if (c.discHeight > 0) {
            EXPECT_EQ(mine.height, c.discHeight);
            EXPECT_NEAR(mine.frameRate, c.discFrameRate, 0.01);
        }
        const auto myLevel = MeanVolume(c.ours);
        const auto refLevel = MeanVolume(c.theirs);
        ASSERT_TRUE(myLevel && refLevel);
        // Doubling or halving the amplitude moves the level by about 6 dB, so a volume change that
        // one side drops goes well past this limit.
        EXPECT_NEAR(*myLevel, *refLevel, 1.0);
    }
}

} // namespace
