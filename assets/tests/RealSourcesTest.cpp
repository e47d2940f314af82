// The media people really convert (a turned phone clip at a variable rate,
// an anamorphic DVD, 10-bit H.264 and HEVC, 1080i broadcast, NTSC video)
// through shipped profiles of every family, checked by what a player shows:
// the first picture against the ffmpeg program's upright, aspect-correct
// decode of the source fitted the same way (SSIM), the shown aspect, the
// frame rate where the profile keeps it, the pixel format and the H.264
// profile and level of device outputs, and no combing after deinterlacing;
// and the same option texts through the ffmpeg program give the same
// stream facts.

#include "EngineBatch.h"
#include "EngineMediaLookup.h"
#include "MediaFixtures.h"
#include "OptionBuilder.h"
#include "PanelRules.h"
#include "PictureFormats.h"
#include "ProfileCatalog.h"
#include "SourceTask.h"
#include "TaskSetup.h"
#include "tessaly/common/AssetPaths.h"

#include "TFFDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

fs::path programDir()
{
    return fs::path(std::getenv("TESSALY_PROGRAM_DIR"));
}

std::string Quoted(const fs::path& path)
{
    return "'" + path.string() + "'";
}

// The command's standard output and error.
std::string Run(const std::string& command)
{
    std::string text;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
    if (!pipe)
        return text;
    std::array<char, 4096> buffer {};
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe.get()))
        text.append(buffer.data(), read);
    return text;
}

// "key=value" lines of ffprobe for the first video stream.
std::map<std::string, std::string> VideoFacts(const fs::path& file)
{
    std::istringstream lines(Run("/usr/bin/ffprobe -v error -select_streams v:0 -count_frames -show_entries "
                                 "stream=width,height,sample_aspect_ratio,pix_fmt,profile,level,avg_frame_rate,"
                                 "nb_read_frames:stream_side_data=rotation -of default=nw=1 "
        + Quoted(file)));
    std::map<std::string, std::string> facts;
    for (std::string line; std::getline(lines, line);) {
        if (const auto equals = line.find('='); equals != std::string::npos)
            facts[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return facts;
}

double Ratio(const std::string& text, char separator)
{
    const auto at = text.find(separator);
    if (at == std::string::npos)
        return std::atof(text.c_str());
    const double den = std::atof(text.c_str() + at + 1);
    return den > 0 ? std::atof(text.substr(0, at).c_str()) / den : 0;
}

// The aspect a player shows: the size times the pixel shape.
double ShownAspect(const std::map<std::string, std::string>& facts)
{
    const double width = std::atof(facts.at("width").c_str());
    const double height = std::atof(facts.at("height").c_str());
    double sar = facts.count("sample_aspect_ratio") ? Ratio(facts.at("sample_aspect_ratio"), ':') : 0;
    if (!(sar > 0))
        sar = 1;
    return height > 0 ? width * sar / height : 0;
}

// The SSIM of the output's first picture against the source's, both as
// shown (square pixels) at the output's shown size, the source upright
// (the ffmpeg program turns it by itself), deinterlaced and fitted into
// that size with black bars.
double FirstPictureSsim(const fs::path& source, const fs::path& output, int shownWidth, int shownHeight)
{
    const std::string size = std::to_string(shownWidth) + ":" + std::to_string(shownHeight);
    const std::string graph = "[0:v]setpts=PTS-STARTPTS,scale=" + size
        + ",setsar=1,format=yuv420p[out];"
          "[1:v]setpts=PTS-STARTPTS,yadif=deint=interlaced,scale=iw*sar:ih,setsar=1,scale="
        + size + ":force_original_aspect_ratio=decrease,pad=" + size
        + ":(ow-iw)/2:(oh-ih)/2:black,setsar=1,format=yuv420p[src];[out][src]ssim";
    const std::string text = Run("/usr/bin/ffmpeg -nostdin -hide_banner -i " + Quoted(output) + " -i " + Quoted(source)
        + " -lavfi '" + graph + "' -frames:v 1 -f null -");
    const auto at = text.find("All:");
    return at == std::string::npos ? -1 : std::atof(text.c_str() + at + 4);
}

// Share of the frames idet finds interlaced.
double CombedShare(const fs::path& file)
{
    const std::string text
        = Run("/usr/bin/ffmpeg -nostdin -hide_banner -i " + Quoted(file) + " -vf idet -an -f null -");
    const auto at = text.find("Multi frame detection:");
    if (at == std::string::npos)
        return -1;
    int tff = 0, bff = 0, progressive = 0, undetermined = 0;
    std::sscanf(text.c_str() + at, "Multi frame detection: TFF: %d BFF: %d Progressive: %d Undetermined: %d", &tff,
        &bff, &progressive, &undetermined);
    const int all = tff + bff + progressive + undetermined;
    return all > 0 ? static_cast<double>(tff + bff) / all : -1;
}

struct Case {
    const char* fixture;
    const char* profile;
};

// Every family once or more; each real source through several of them.
constexpr std::array<Case, 33> kCases { {
    { "phone", "MP4 Video (H.264)" },
    { "phone", "MKV Video (H.264)" },
    { "phone", "AVI Video (XviD)" },
    { "phone", "QuickTime MOV (H.264)" },
    { "phone", "FLV Video (Flash)" },
    { "phone", "3GP Video (phones)" },
    { "phone", "iPhone 5 (H.264, 1136×640)" },
    { "phone", "WebM Video (VP8)" },
    { "phone", "DV Video (PAL)" },
    { "phone", "HD MP4 720p (H.264)" },
    { "anamorphic", "MP4 Video (H.264)" },
    { "anamorphic", "HD MP4 720p (H.264)" },
    { "anamorphic", "WMV Video (Windows Media)" },
    { "anamorphic", "DVD Video (PAL)" },
    { "anamorphic", "Galaxy S III (H.264, 1280×720)" },
    { "10-bit", "iPhone 5 (H.264, 1136×640)" },
    { "10-bit", "MKV Video (H.264)" },
    { "10-bit", "Xperia X10 (H.264, 854×480)" },
    { "hevc", "MP4 Video (H.264)" },
    { "hevc", "Galaxy S III (H.264, 1280×720)" },
    { "1080i", "HD MP4 720p (H.264)" },
    { "1080i", "DVD Video (PAL)" },
    { "1080i", "AVI Video (XviD)" },
    { "ntsc", "DV Video (PAL)" },
    { "ntsc", "VCD Video (NTSC)" },
    { "ntsc", "QuickTime MOV (H.264)" },
    // Today's devices and services: an upright phone clip fills the upright
    // frame, a 10-bit source comes to 8-bit HEVC, interlaced video to 4K.
    { "phone", "Vertical Short Video (H.264, 1080×1920)" },
    { "phone", "Messaging Video (H.264, 854×480)" },
    { "anamorphic", "Smart TV 1080p (H.264, 1920×1080)" },
    { "10-bit", "iPhone 15 (H.265, 1920×1080)" },
    { "hevc", "Galaxy S24 (H.264, 1920×1080)" },
    { "1080i", "PlayStation 5 (H.265, 3840×2160)" },
    { "ntsc", "Pixel 8 (H.265, 1920×1080)" },
} };

struct Queued {
    std::string label;
    std::string optionText;
    fs::path source;
    const tessaly::testing::FixtureSpec* spec = nullptr;
    TFormat profile;
    fs::path theirs; // the ffmpeg program's output of the same texts
    double sourceAspect = 0; // as shown, upright
    double sourceRate = 0;
    int sourceFrames = 0;
};

// The H.264 profile names ffprobe gives for the ones our catalog sets.
bool SameH264Profile(const std::string& probed, const std::string& asked)
{
    if (asked == "baseline")
        return probed == "Baseline" || probed == "Constrained Baseline";
    return probed == (asked == "main" ? "Main" : "High");
}

TEST(RealSources, ComeOutAsAPlayerShouldShowThem)
{
    tessaly::engine::TFFDecoder probe;
    ASSERT_TRUE(probe.LoadEngine(programDir() / "LibAV")) << probe.LastLoadError();
    const auto catalog = tessaly::profiles::LoadCatalog(programDir() / std::string(tessaly::assets::kCatalogFile));
    ASSERT_TRUE(catalog.ok()) << catalog.error.describe();
    const fs::path folder = tessaly::testing::freshTestFolder("real-sources");

    std::map<std::string, std::pair<fs::path, TTree>> sources;
    for (const auto& spec : tessaly::testing::realWorldFixtures()) {
        const fs::path file = folder / (spec.name + spec.extension);
        std::string error;
        ASSERT_TRUE(tessaly::testing::writeFixture(spec, file, error)) << spec.name << ": " << error;
        const auto task = tessaly::run::ProbeSourceTask(probe, file.string(), 1, error);
        ASSERT_TRUE(task) << spec.name << ": " << error;
        sources[spec.name] = { file, *task };
    }
    // The sources are what they claim to be, as the prober reads them.
    EXPECT_EQ(sources["phone"].second.SourceWidth, 720);
    EXPECT_EQ(sources["phone"].second.SourceHeight, 1280);
    EXPECT_EQ(sources["anamorphic"].second.SourceSarNum, 64);
    EXPECT_EQ(sources["anamorphic"].second.SourceSarDen, 45);
    EXPECT_EQ(sources["1080i"].second.SourceScanType, SourceScan::Interlaced);
    EXPECT_GT(CombedShare(sources["1080i"].first), 0.5);

    const tessaly::EngineMediaLookup media;
    tessaly::BuilderState state;
    tessaly::testing::EngineBatch batch;
    std::map<int, Queued> queued;
    std::ofstream commands(folder / "ffmpeg-commands");
    for (const Case& c : kCases) {
        const auto found = std::find_if(catalog.profiles.begin(), catalog.profiles.end(),
            [&](const TFormat& profile) { return profile.Name == c.profile; });
        ASSERT_NE(found, catalog.profiles.end()) << c.profile;
        const auto& [file, sourceTask] = sources[c.fixture];
        Queued entry { std::string(c.fixture) + " to " + c.profile, "", file };
        entry.profile = *found;
        for (const auto& spec : tessaly::testing::realWorldFixtures()) {
            if (spec.name == c.fixture)
                entry.spec = &spec;
        }
        TTree task = sourceTask;
        ASSERT_TRUE(
            tessaly::panel::ApplyProfile(task, entry.profile, static_cast<int>(found - catalog.profiles.begin())));
        const auto settings = tessaly::run::SettingsForProfile(
            entry.profile, task, { folder.string() + "/", (programDir() / "Merge" / "").string() });
        const auto input = tessaly::BuildInputOptions(task, settings);
        const auto output = tessaly::BuildOutputOptions(task, settings, media, state);
        entry.optionText = output.OptionText;
        const auto facts = VideoFacts(file);
        const double sar = task.SourceSarNum > 0 ? static_cast<double>(task.SourceSarNum) / task.SourceSarDen : 1.0;
        entry.sourceAspect = sar * task.SourceWidth / task.SourceHeight;
        entry.sourceRate = task.SourceFrameRate;
        entry.sourceFrames = std::atoi(facts.count("nb_read_frames") ? facts.at("nb_read_frames").c_str() : "0");
        const int index = batch.Queue(input, output);
        ASSERT_GE(index, 0) << entry.label << ": " << batch.encoder.LastFailureText();
        // The same texts through the ffmpeg program, which turns the
        // picture upright of its own accord as our engine does.
        entry.theirs = folder / ("ffmpeg-" + std::to_string(index) + fs::path(output.TargetFile).extension().string());
        const std::string command = "/usr/bin/ffmpeg -nostdin -v error -y" + input.OptionText + " -i " + Quoted(file)
            + output.OptionText + " " + Quoted(entry.theirs);
        commands << command << "\n";
        queued[index] = entry;
    }
    commands.close();
    // The ffmpeg program converts three at a time while our engine runs.
    std::unique_ptr<FILE, int (*)(FILE*)> reference(
        popen(("xargs -d '\\n' -P 3 -I{} sh -c {} < " + Quoted(folder / "ffmpeg-commands")).c_str(), "r"), pclose);
    ASSERT_TRUE(batch.Run(5min)) << "no end of the batch";
    ASSERT_EQ(batch.ends.size(), queued.size());
    ASSERT_TRUE(reference);
    EXPECT_EQ(pclose(reference.release()), 0) << "the ffmpeg program failed on some texts";

    for (const auto& [engineTask, info] : batch.ends) {
        const Queued& q = queued[engineTask];
        const std::string what = q.label + " (" + q.optionText + ")";
        ASSERT_TRUE(info.RanToEnd && !info.Failed) << what << ": " << info.FailureText;
        const fs::path target = batch.encoder.TaskOutputOptions(engineTask, 0).TargetFile;
        const auto out = VideoFacts(target);
        ASSERT_TRUE(out.count("width")) << what;
        EXPECT_FALSE(out.count("rotation") && out.at("rotation") != "0") << what << ": the output is still turned";

        // A resizing profile shows its own frame's aspect, a source-sized
        // one the source's; either way the picture is the source's, upright
        // and undistorted, with bars where the aspects differ.
        const double shown = ShownAspect(out);
        const bool keepsSize = q.profile.Width == -1;
        if (keepsSize) {
            EXPECT_NEAR(shown / q.sourceAspect, 1.0, 0.01) << what << ": aspect " << shown;
        }
        const int shownHeight = std::atoi(out.at("height").c_str());
        const int shownWidth = 2 * static_cast<int>(std::lround(shown * shownHeight / 2));
        const double ssim = FirstPictureSsim(q.source, target, shownWidth, shownHeight);
        EXPECT_GT(ssim, 0.8) << what << ": first picture SSIM " << ssim;

        EXPECT_EQ(out.at("pix_fmt"),
            q.profile.Extension == ".dv" && q.optionText.find("yuv411p") != std::string::npos ? "yuv411p" : "yuv420p")
            << what;
        const auto& format = tessaly::PictureFormatOf(q.profile.Formate);
        if (!format.h264Profile.empty() && q.optionText.find("libx264") != std::string::npos) {
            EXPECT_TRUE(SameH264Profile(out.at("profile"), std::string(format.h264Profile)))
                << what << ": profile " << out.at("profile");
            EXPECT_GE(std::atoi(out.at("level").c_str()),
                static_cast<int>(std::lround(std::atof(std::string(format.h264Level).c_str()) * 10)))
                << what;
        }
        if (q.profile.Frame_Rate < 0) {
            // Kept: every picture once, the variable rate's gaps included.
            const int frames = std::atoi(out.at("nb_read_frames").c_str());
            EXPECT_NEAR(frames, q.sourceFrames, 1) << what;
            // Containers name a variable rate by its nominal one.
            if (q.spec && !q.spec->variableRate) {
                EXPECT_NEAR(Ratio(out.at("avg_frame_rate"), '/'), q.sourceRate, q.sourceRate * 0.01) << what;
            }
        }
        EXPECT_TRUE(fs::exists(q.theirs)) << what << ": nothing from the ffmpeg program";
        if (fs::exists(q.theirs)) {
            const auto ref = VideoFacts(q.theirs);
            for (const char* key : { "width", "height", "pix_fmt", "profile", "level" })
                EXPECT_EQ(out.count(key) ? out.at(key) : "", ref.count(key) ? ref.at(key) : "") << what << ": " << key;
            EXPECT_NEAR(ShownAspect(out), ShownAspect(ref), 0.01) << what;
            EXPECT_NEAR(std::atoi(out.at("nb_read_frames").c_str()), std::atoi(ref.at("nb_read_frames").c_str()), 1)
                << what;
        }
        if (q.spec && q.spec->interlaced && q.optionText.find("yadif") != std::string::npos) {
            EXPECT_LT(CombedShare(target), 0.2) << what << ": combing left";
        }
    }
}

} // namespace
