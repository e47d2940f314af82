// The profiles of today's codecs, devices and services write what they
// promise: the codecs, the hvc1 tag Apple's players need, 8-bit 4:2:0
// pictures, the device's picture size and the source's length; and the
// ffmpeg program, given the same option texts, writes the same streams.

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

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Looks up each profile of a table in the shipped catalog, converts one made source with it
// through the engine and through the ffmpeg program, and lets ffprobe describe both files. Ours
// must match the table's row and also ffmpeg's file. A second test converts with two quality
// numbers for each of several encoders and compares the file sizes. Both tests queue all their
// tasks in one batch, run it, and then read the outputs by engine task number.
const fs::path kFfmpeg = "/usr/bin/ffmpeg";
// Describes both files, so the engine under test does not judge its own output.
const fs::path kFfprobe = "/usr/bin/ffprobe";

fs::path programDir()
{
    return fs::path(std::getenv("TESSALY_PROGRAM_DIR"));
}

// One row of the table. The last three fields have defaults, so a row may end after the audio
// codec.
struct Expected {
    const char* profile;
    const char* video; // codec name, empty for an audio output
    const char* videoTag; // empty: not checked
    const char* audio;
    // The 8-bit default; the 10-bit rows replace it. A row that gives a size has to write it out
    // too, as the fields go by position.
    const char* pixelFormat = "yuv420p"; // of a video output
    // Decides for the height as well: with 0 here neither is checked.
    int width = 0; // of the picture; 0: the source's fitted, not checked
    int height = 0;
};

// The names must equal the catalog's to the letter, the × sign included, or the test stops at that
// row. As an example, "MKV Video (AV1 10-bit)" asks for av1 with opus in yuv420p10le, and leaves
// the tag and the size unchecked.
const Expected kProfiles[] = {
    { "MP4 Video (H.265/HEVC)", "hevc", "hvc1", "aac" },
    { "MKV Video (H.265/HEVC)", "hevc", "", "aac" },
    { "HD MP4 2160p (H.265)", "hevc", "hvc1", "aac" },
    { "MP4 Video (AV1)", "av1", "av01", "aac" },
    { "MKV Video (AV1)", "av1", "", "opus" },
    { "MP4 Video (H.265/HEVC 10-bit)", "hevc", "hvc1", "aac", "yuv420p10le" },
    { "MKV Video (AV1 10-bit)", "av1", "", "opus", "yuv420p10le" },
    { "WebM Video (VP9)", "vp9", "", "opus" },
    { "Opus Audio", "", "", "opus" },
    { "OGG Audio (Opus)", "", "", "opus" },
    { "M4A Audio (AAC, high quality)", "", "", "aac" },
    { "Smart TV 4K (H.265, 3840×2160)", "hevc", "hvc1", "aac", "yuv420p", 3840, 2160 },
    { "Smart TV 1080p (H.264, 1920×1080)", "h264", "avc1", "aac", "yuv420p", 1920, 1080 },
    { "YouTube Full HD (H.264, 1920×1080)", "h264", "avc1", "aac", "yuv420p", 1920, 1080 },
    { "YouTube 4K (H.264, 3840×2160)", "h264", "avc1", "aac", "yuv420p", 3840, 2160 },
    { "Vertical Short Video (H.264, 1080×1920)", "h264", "avc1", "aac", "yuv420p", 1080, 1920 },
    { "Messaging Video (H.264, 854×480)", "h264", "avc1", "aac", "yuv420p", 854, 480 },
    { "iPhone 15 (H.265, 1920×1080)", "hevc", "hvc1", "aac", "yuv420p", 1920, 1080 },
    { "iPhone 15 (H.264, 1920×1080)", "h264", "avc1", "aac", "yuv420p", 1920, 1080 },
    { "iPad 10 (H.265, 1920×1080)", "hevc", "hvc1", "aac", "yuv420p", 1920, 1080 },
    { "iPad 10 (H.264, 1920×1080)", "h264", "avc1", "aac", "yuv420p", 1920, 1080 },
    { "Apple TV 4K (H.265, 3840×2160)", "hevc", "hvc1", "aac", "yuv420p", 3840, 2160 },
    { "Apple TV 4K (H.264, 1920×1080)", "h264", "avc1", "aac", "yuv420p", 1920, 1080 },
    { "Galaxy S24 (H.265, 1920×1080)", "hevc", "hvc1", "aac", "yuv420p", 1920, 1080 },
    { "Galaxy S24 (H.264, 1920×1080)", "h264", "avc1", "aac", "yuv420p", 1920, 1080 },
    { "Galaxy Tab S9 (H.265, 1920×1080)", "hevc", "hvc1", "aac", "yuv420p", 1920, 1080 },
    { "Galaxy Tab S9 (H.264, 1920×1080)", "h264", "avc1", "aac", "yuv420p", 1920, 1080 },
    { "Pixel 8 (H.265, 1920×1080)", "hevc", "hvc1", "aac", "yuv420p", 1920, 1080 },
    { "Pixel 8 (H.264, 1920×1080)", "h264", "avc1", "aac", "yuv420p", 1920, 1080 },
    { "PlayStation 5 (H.265, 3840×2160)", "hevc", "hvc1", "aac", "yuv420p", 3840, 2160 },
    { "PlayStation 4 (H.264, 1920×1080)", "h264", "avc1", "aac", "yuv420p", 1920, 1080 },
    { "Xbox Series X and S (H.265, 3840×2160)", "hevc", "hvc1", "aac", "yuv420p", 3840, 2160 },
    { "Xbox One (H.264, 1920×1080)", "h264", "avc1", "aac", "yuv420p", 1920, 1080 },
};

// What ffprobe says of the file: "video.codec_name" ... and "duration".
std::map<std::string, std::string> Streams(const fs::path& file)
{
    // The compact writer prints each stream, and the format, as one line of fields parted by '|',
    // which the loop below takes apart. With -v error, other messages stay out of the way.
    const std::string command = kFfprobe.string()
        + " -v error -show_entries stream=codec_type,codec_name,codec_tag_string,pix_fmt,width,height:format=duration"
          " -of compact '"
        + file.string() + "'";
    std::map<std::string, std::string> facts;
    FILE* pipe = popen(command.c_str(), "r");
    // An empty map then fails the checks by itself, since every row expects an audio codec.
    if (!pipe)
        return facts;
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    pclose(pipe);
    // One line a stream or the format: "stream|codec_name=hevc|codec_type=video|...".
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::map<std::string, std::string> entries;
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, '|');) {
            // The first field is the bare section name, such as "stream"; it has no '=' and is
            // dropped.
            const auto equals = field.find('=');
            if (equals != std::string::npos)
                entries[field.substr(0, equals)] = field.substr(equals + 1);
        }
        // The whole line is read before this lookup, because codec_name is printed ahead of
        // codec_type and the prefix is not known until then.
        const auto type = entries.find("codec_type");
        // "stream|codec_name=hevc|codec_type=video|width=640" gives "video.codec_name" = "hevc"
        // and "video.width" = "640". The format's line has no codec_type, so its "duration" keeps
        // its plain name. A second stream of one type would overwrite the first one's facts.
        for (const auto& [key, value] : entries) {
            if (type == entries.end())
                facts[key] = value;
            else if (key != "codec_type")
                facts[type->second + "." + key] = value;
        }
    }
    return facts;
}

TEST(TodaysCodecs, ProfilesWriteTheirCodecsAsTheFfmpegProgramDoes)
{
    if (!fs::exists(kFfmpeg) || !fs::exists(kFfprobe))
        GTEST_SKIP() << "no ffmpeg program to compare with";
    tessaly::engine::TFFDecoder probe;
    ASSERT_TRUE(probe.LoadEngine(programDir() / "LibAV")) << probe.LastLoadError();
    auto catalog = tessaly::profiles::LoadCatalog(programDir() / std::string(tessaly::assets::kCatalogFile));
    ASSERT_TRUE(catalog.ok()) << catalog.error.describe();

    const fs::path folder = tessaly::testing::freshTestFolder("todays-codecs");
    auto spec = tessaly::testing::standardFixture("avi");
    spec.durationSeconds = 3.0;
    const fs::path source = folder / "source.avi";
    std::string error;
    ASSERT_TRUE(tessaly::testing::writeFixture(spec, source, error)) << error;
    const auto sourceTask = tessaly::run::ProbeSourceTask(probe, source.string(), 1, error);
    ASSERT_TRUE(sourceTask) << error;
    // Taken from the probed file, not from the spec, so the outputs are measured against the
    // length the source really has.
    const double sourceSeconds = static_cast<double>(sourceTask->Duration) / 1e6;

    tessaly::testing::EngineBatch batch;
    const tessaly::EngineMediaLookup media;
    tessaly::BuilderState state;
    struct Converted {
        // Points into kProfiles, which outlives the test.
        const Expected* expected;
        std::string texts;
        fs::path ours;
        fs::path theirs;
    };
    std::map<int, Converted> converted;
    // The ffmpeg program's file for each distinct set of texts.
    std::map<std::string, fs::path> theirsByTexts;
    // Has to be a reference: its address is kept in converted, and a copy would be gone when the
    // results are read.
    for (const Expected& expected : kProfiles) {
        const auto found = std::find_if(catalog.profiles.begin(), catalog.profiles.end(),
            [&expected](const TFormat& f) { return f.Name == expected.profile; });
        ASSERT_NE(found, catalog.profiles.end()) << expected.profile;
        // ApplyProfile takes the profile's place in the catalog, which is the distance from the
        // start and not the row number in the table.
        const int index = static_cast<int>(found - catalog.profiles.begin());
        // Profile and task are copied, so nothing one row sets reaches the next.
        TFormat profile = *found;
        TTree task = *sourceTask;
        ASSERT_TRUE(tessaly::panel::ApplyProfile(task, profile, index)) << expected.profile;
        auto settings = tessaly::run::SettingsForProfile(
            profile, task, { folder.string() + "/", (programDir() / "Merge" / "").string() });
        const tessaly::TInputOptions input = tessaly::BuildInputOptions(task, settings);
        const tessaly::TOutputOptions output = tessaly::BuildOutputOptions(task, settings, media, state);
        const int engineTask = batch.Queue(input, output);
        ASSERT_GE(engineTask, 0) << expected.profile << " (" << output.OptionText
                                 << "): " << batch.encoder.LastFailureText();
        const fs::path ours = output.TargetFile;
        // Profiles of one device family share their texts; the ffmpeg
        // program converts each text once.
        const std::string texts = input.OptionText + "|" + output.OptionText + "|" + ours.extension().string();
        // For new texts this stores the file name built here; for known ones it drops that name
        // and returns the earlier entry. If tasks 17 and 19 have equal texts, both are compared
        // with the file "ffmpeg-17".
        auto [known, fresh] = theirsByTexts.try_emplace(
            texts, folder / ("ffmpeg-" + std::to_string(engineTask) + ours.extension().string()));
        if (fresh) {
            const std::string command = kFfmpeg.string() + " -nostdin -v error -y" + input.OptionText + " -i '"
                + source.string() + "'" + output.OptionText + " '" + known->second.string() + "'";
            // A failed run is reported without ending the test, so the remaining rows are still
            // queued.
            EXPECT_EQ(std::system(command.c_str()), 0) << expected.profile << ": " << command;
        }
        converted[engineTask] = { &expected, output.OptionText, ours, known->second };
    }
    ASSERT_TRUE(batch.Run(5min)) << "no end of the batch";

    for (const auto& [engineTask, c] : converted) {
        const Expected& expected = *c.expected;
        SCOPED_TRACE(std::string(expected.profile) + " (" + c.texts + ")");
        // Must come before operator[], which would otherwise make up an end for a task that has
        // none.
        ASSERT_TRUE(batch.ends.count(engineTask));
        const auto& end = batch.ends[engineTask];
        ASSERT_TRUE(end.RanToEnd && !end.Failed) << end.FailureText;
        const auto mine = Streams(c.ours);
        const auto theirs = Streams(c.theirs);
        // Gives an empty text for a missing fact. The maps are const, so operator[] could not be
        // used on them.
        const auto fact = [](const std::map<std::string, std::string>& facts, const std::string& key) {
            const auto found = facts.find(key);
            return found == facts.end() ? std::string() : found->second;
        };
        // For an audio row both sides are empty, which proves that no video stream was written.
        EXPECT_EQ(fact(mine, "video.codec_name"), expected.video);
        EXPECT_EQ(fact(mine, "audio.codec_name"), expected.audio);
        // An empty name marks an audio output, which has no picture facts to check.
        if (*expected.video) {
            EXPECT_EQ(fact(mine, "video.pix_fmt"), expected.pixelFormat);
            if (*expected.videoTag) {
                EXPECT_EQ(fact(mine, "video.codec_tag_string"), expected.videoTag);
            }
            if (expected.width > 0) {
                EXPECT_EQ(fact(mine, "video.width"), std::to_string(expected.width));
                EXPECT_EQ(fact(mine, "video.height"), std::to_string(expected.height));
            }
        }
        // Allows 1 percent, which is 0.03 s for a source of 3 s. A missing duration reads as 0 and
        // fails.
        EXPECT_NEAR(std::strtod(fact(mine, "duration").c_str(), nullptr), sourceSeconds, sourceSeconds * 0.01);
        // The table covers what a profile promises; this loop also covers what it leaves open,
        // such as the fitted size or an unchecked tag, by asking for the same as ffmpeg wrote.
        for (const char* key : { "video.codec_name", "video.codec_tag_string", "video.pix_fmt", "video.width",
                 "video.height", "audio.codec_name" })
            EXPECT_EQ(fact(mine, key), fact(theirs, key)) << key;
    }
}

// A higher quality number gives a smaller file with every encoder the
// quality maps to; the texts the builder writes are the ffmpeg program's.
TEST(TodaysCodecs, AHigherQualityNumberGivesASmallerFile)
{
    tessaly::engine::TFFDecoder probe;
    ASSERT_TRUE(probe.LoadEngine(programDir() / "LibAV")) << probe.LastLoadError();
    auto catalog = tessaly::profiles::LoadCatalog(programDir() / std::string(tessaly::assets::kCatalogFile));
    ASSERT_TRUE(catalog.ok()) << catalog.error.describe();
    const fs::path folder = tessaly::testing::freshTestFolder("quality-sizes");
    auto spec = tessaly::testing::standardFixture("avi");
    spec.durationSeconds = 2.0;
    const fs::path source = folder / "source.avi";
    std::string error;
    ASSERT_TRUE(tessaly::testing::writeFixture(spec, source, error)) << error;
    const auto sourceTask = tessaly::run::ProbeSourceTask(probe, source.string(), 1, error);
    ASSERT_TRUE(sourceTask) << error;

    struct Case {
        const char* profile;
        const char* encoder; // the video encoder box's text
        // Looked for in the text of quality 18, not in that of 34.
        const char* option; // what the quality becomes
    };
    // The box's number is moved to each encoder's own scale: 18 stays 18 for H264 and H265, but
    // becomes 25 for VP9, 23 for AV1 and -q:v 12 for XVID and MPEG2VIDEO. Sizes are therefore
    // compared within one encoder and not between two.
    const Case cases[] = {
        { "MP4 Video (H.264)", "H264", "-crf 18" },
        { "MP4 Video (H.265/HEVC)", "H265", "-crf 18" },
        { "WebM Video (VP9)", "VP9", "-crf 25 -b:v 0" },
        { "MKV Video (AV1)", "AV1", "-crf 23" },
        { "AVI Video (XviD)", "XVID", "-q:v 12" },
        { "MPEG-2 Video", "MPEG2VIDEO", "-q:v 12" },
    };
    tessaly::testing::EngineBatch batch;
    const tessaly::EngineMediaLookup media;
    tessaly::BuilderState state;
    // The map sorts by task number, and the pairing at the end needs that order to be the order of
    // queueing.
    std::map<int, std::pair<std::string, fs::path>> outputs; // label and file by engine task
    for (const Case& c : cases) {
        const auto found = std::find_if(
            catalog.profiles.begin(), catalog.profiles.end(), [&c](const TFormat& f) { return f.Name == c.profile; });
        ASSERT_NE(found, catalog.profiles.end()) << c.profile;
        // The lower number must stay first, because the size comparison takes the first of each
        // pair as the larger file.
        for (const char* quality : { "Quality: CRF 18", "Quality: CRF 34" }) {
            TFormat profile = *found;
            TTree task = *sourceTask;
            const int index = static_cast<int>(found - catalog.profiles.begin());
            ASSERT_TRUE(tessaly::panel::ApplyProfile(task, profile, index));
            auto settings = tessaly::run::SettingsForProfile(
                profile, task, { folder.string() + "/", (programDir() / "Merge" / "").string() });
            tessaly::run::PanelChoices choices;
            choices.videoBitRate = quality;
            // Set outright, so the option looked for belongs to this encoder whatever the profile
            // has by default.
            choices.videoEncoder = c.encoder;
            ASSERT_TRUE(tessaly::run::ApplyPanelChoices(task, settings, profile, choices).empty());
            const auto input = tessaly::BuildInputOptions(task, settings);
            const auto output = tessaly::BuildOutputOptions(task, settings, media, state);
            if (std::string(quality).ends_with("18")) {
                EXPECT_NE(output.OptionText.find(c.option), std::string::npos) << c.profile << output.OptionText;
            }
            // No bit rate starting with 1, such as "-b:v 1500k", may stand beside the quality; the
            // "-b:v 0" that VP9 needs gets through.
            EXPECT_EQ(output.OptionText.find("-b:v 1"), std::string::npos) << c.profile << output.OptionText;
            const int engineTask = batch.Queue(input, output);
            ASSERT_GE(engineTask, 0) << c.profile << ": " << batch.encoder.LastFailureText();
            outputs[engineTask] = { std::string(c.profile) + " at " + quality, output.TargetFile };
        }
    }
    ASSERT_TRUE(batch.Run(5min)) << "no end of the batch";
    // All ends are confirmed before any size is read, since file_size throws for a file that does
    // not exist.
    for (const auto& [engineTask, output] : outputs) {
        ASSERT_TRUE(batch.ends.count(engineTask));
        ASSERT_TRUE(batch.ends[engineTask].RanToEnd && !batch.ends[engineTask].Failed)
            << output.first << ": " << batch.ends[engineTask].FailureText;
    }
    // Tasks were queued in pairs: the better quality first.
    for (auto it = outputs.begin(); it != outputs.end(); std::advance(it, 2)) {
        // std::next(it) exists because each case queued exactly two tasks, or an ASSERT ended the
        // test earlier. better holds the output of CRF 18 and smaller that of CRF 34, each as
        // label and file.
        const auto& [better, smaller] = std::pair { it->second, std::next(it)->second };
        // Strictly greater, so a quality number that changes nothing fails too.
        EXPECT_GT(fs::file_size(better.second), fs::file_size(smaller.second))
            << better.first << " / " << smaller.first;
    }
}

} // namespace
