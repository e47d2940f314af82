// Cutting a new row's texts out of the probe report, the bit-rate rule, the
// open dialog's filters and the folder scan's extension rule.

#include "ReportCutting.h"
#include "SourceFilters.h"
#include "SourcePicker.h"
#include "SourceRecord.h"

#include <gtest/gtest.h>

#include <fstream>

#include "MediaFixtures.h"

namespace tessaly::sources {
namespace {

// Lines end in CR LF, and a stream line follows the duration line, so a cut has to find its own
// end instead of running to the end of the report.
std::string Report(const std::string& sizeText, const std::string& durationLine)
{
    return "File Name: /media/clip.avi\r\nFormat Name: avi\r\nFormat Long Name: AVI (Audio Video Interleaved)\r\n"
           "File Size: "
        + sizeText + "\r\n" + durationLine + "\r\n  Stream #0:0: Video: mpeg4, yuv420p, 320x240\r\n";
}

TEST(ReportCutting, DurationSizeAndBitRateTexts)
{
    // The two duration texts are cuts of fixed length, 8 and 12 characters after the label.
    // Three-digit hours therefore lose their tail: 101:02:03.004 gives "101:02:0" and
    // "101:02:03.00", and N/A takes in part of the next field. The size text keeps its number and
    // has its unit in capitals.
    struct Case {
        const char* size;
        const char* duration;
        const char* durationText;
        const char* totalTime;
        const char* sizeText;
        // In kb/s: the loop multiplies it by 1000, so 1234 expects 1234000 bit/s. An empty text
        // expects the fallback of 200000.
        const char* bitRateText;
    } cases[] = {
        { "12.34 MB", "Duration: 00:01:23.456, start: 0.000000, bitrate: 1234 kb/s", "00:01:23", "00:01:23.456",
            "12.34 MB", "1234" },
        { "1024.00 MB", "Duration: 101:02:03.004, bitrate: 8 kb/s", "101:02:0", "101:02:03.00", "1024.00 MB", "8" },
        { "1.00 Kb", "Duration: N/A, bitrate: N/A", "N/A, bit", "N/A, bitrate", "1.00 KB", "" },
        { "1024 Byte", "Duration: 00:00:02.000, start: 1.500000, bitrate: 96 kb/s", "00:00:02", "00:00:02.000",
            "1024 BYTE", "96" },
    };
    for (const Case& c : cases) {
        const std::string report = Report(c.size, c.duration);
        EXPECT_EQ(CutDurationText(report), c.durationText) << c.duration;
        EXPECT_EQ(CutTotalTimeText(report), c.totalTime) << c.duration;
        EXPECT_EQ(CutSizeText(report), c.sizeText) << c.size;
        // The rule trims what the cut leaves before the unit.
        EXPECT_EQ(SourceBitRateBps(CutBitRateText(report), -1),
            std::string(c.bitRateText).empty() ? 200000 : std::stoll(c.bitRateText) * 1000)
            << c.duration;
    }
}

TEST(ReportCutting, MissingLabelsGiveEmptyTexts)
{
    EXPECT_EQ(CutDurationText("File Name: x\r\n"), "");
    EXPECT_EQ(CutSizeText("File Name: x\r\n"), "");
    // The duration label is there, but no bitrate follows it.
    EXPECT_EQ(CutBitRateText("Duration: 00:00:01.000\r\n"), "");
    // A size line running to the end of the report without a line break.
    EXPECT_EQ(CutSizeText("File Size: 3 Byte"), "3 BYTE");
}

TEST(ReportCutting, VideoStreamRateOverridesTheReportOnlyWhenPlausible)
{
    // A video rate counts only strictly between 1000 and 5000000, and is then cut down to whole
    // thousands: 4999999 gives 4999000 and 1001 gives 1000. At either bound the report's figure is
    // used, and 200000 where the report has no readable one.
    struct Case {
        const char* reportText;
        std::int64_t videoBps;
        std::int64_t expected;
    } cases[] = {
        { "1234 ", -1, 1234000 },
        { "1234 ", 800000, 800000 },
        { "1234 ", 4999999, 4999000 },
        { "1234 ", 5000000, 1234000 },
        { "1234 ", 1000, 1234000 },
        { "1234 ", 1001, 1000 },
        { "", -1, 200000 },
        { "", 5000000, 200000 },
        { "garbage", -1, 200000 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(SourceBitRateBps(c.reportText, c.videoBps), c.expected) << c.reportText << " / " << c.videoBps;
}

TEST(ReportCutting, NewRecordFromProbeFacts)
{
    // videoCount stays 0, which makes this a sound-only source whatever the video member holds.
    ProbedSource probed;
    probed.report = Report("2.00 MB", "Duration: 00:00:10.000, start: 0.000000, bitrate: N/A");
    probed.file.durationUs = 10'000'000;
    probed.audioCount = 1;
    probed.audio.codecName = "MP3";
    probed.audio.sampleRate = 44100;
    probed.audio.bitRateBps = 128000;
    probed.audio.channels = 2;
    const TTree task = NewSourceRecord("/media/song.mp3", "song.mp3", 7, probed);
    EXPECT_EQ(task.TaskId, 7);
    EXPECT_EQ(task.OutputBaseName, "/media/song.mp3");
    EXPECT_EQ(task.DurationText, "00:00:10");
    EXPECT_EQ(task.SizeText, "2.00 MB");
    EXPECT_EQ(task.ClipEnd, 10'000'000);
    EXPECT_FALSE(task.HasVideo);
    EXPECT_EQ(task.SourceWidth, -1);
    EXPECT_EQ(task.SourceHeight, -1);
    EXPECT_EQ(task.SourceFrameRate, 0.0);
    // The report says N/A and no video rate is passed on, so the fallback is what remains.
    EXPECT_EQ(task.SourceBitRate, 200000);
    EXPECT_EQ(task.SourceAudioCodec, "mp3");
    EXPECT_EQ(task.SourceChannels, 2);
    EXPECT_EQ(task.ProfileIndex, -1);
    EXPECT_EQ(task.Volume, -1);
    EXPECT_EQ(task.ProfileName, "---");
    EXPECT_EQ(task.EstimatedSizeText, "---");
    EXPECT_EQ(task.State, TaskState::None);

    // An unknown duration of -1 is handed on as the clip's end and not turned into 0.
    probed.file.durationUs = -1;
    EXPECT_EQ(NewSourceRecord("/a", "a", 0, probed).ClipEnd, -1);
}

TEST(SourceFilters, OpenDialogEntries)
{
    const QStringList filters = OpenDialogFilters();
    // The combined entry comes on top of the 13 of kOpenFilters.
    ASSERT_EQ(filters.size(), 14);
    // The dialog opens on the first entry: every source, in both cases.
    EXPECT_TRUE(filters[0].startsWith("Video and audio files (*.avi *.avm ")) << filters[0].toStdString();
    // Checks the seam: the last lower-case pattern is followed directly by the first upper-case
    // one.
    EXPECT_TRUE(filters[0].contains(" *.dts *.AVI *.AVM ")) << filters[0].toStdString();
    EXPECT_TRUE(filters[0].endsWith(" *.DTS)"));
    EXPECT_EQ(filters[13], "All Files *.* (*.*)");
    // The description keeps its semicolons, while the patterns in the brackets are parted by
    // blanks, the form Qt's file dialog reads.
    EXPECT_EQ(filters[1], "AVI *.avi;*.avm;*.avs (*.avi *.avm *.avs)");
    EXPECT_TRUE(filters[10].startsWith("All Supported Audio Files  *.MP3;"));
    EXPECT_EQ(OpenFilterPatterns(11), std::string(kVideoPatterns) + ";" + std::string(kAudioPatterns));
    EXPECT_TRUE(QString::fromStdString(OpenFilterPatterns(11)).startsWith("*.AVI;"));
    EXPECT_TRUE(QString::fromStdString(OpenFilterPatterns(11)).endsWith(";*.DTS"));
}

TEST(SourceFilters, FolderScanExtensionRule)
{
    // The extension need not equal a listed one: "mp" and "a" are taken though they are mere
    // pieces of mp4 and avi, while m2ts is refused although ts is taken. Case makes no difference.
    struct Case {
        const char* name;
        bool taken;
    } cases[] = {
        { "clip.avi", true },
        { "CLIP.MP4", true },
        { "show.m2ts", false },
        { "show.ts", true },
        { "partial.mp", true },
        { "partial.a", true },
        { "noextension", false },
        { "notes.txt", false },
        { "archive.tar.gz", false },
        { "recording.dvr-ms", true },
    };
    for (const Case& c : cases)
        EXPECT_EQ(FolderScanTakes(c.name), c.taken) << c.name;
}

TEST(SourceFilters, FolderScanSkipsSubfoldersAndDotEntries)
{
    const std::filesystem::path folder = testing::freshTestFolder("folder-scan");
    // The hidden file has an extension that would be taken, so only its leading dot can keep it
    // out.
    for (const char* name : { "a.MP4", "b.m2ts", ".hidden.mp4", "c.wav", "d.txt" })
        std::ofstream(folder / name) << "x";
    // A folder named like a video: the flat scan must not list it as a file, and the deep scan
    // must still enter it.
    std::filesystem::create_directories(folder / "sub.avi");
    std::ofstream(folder / "sub.avi" / "inner.avi") << "x";

    // By plain character codes "B" would come before "a", so this name shows whether the order
    // ignores case.
    std::ofstream(folder / "B.mkv") << "x";
    std::filesystem::create_directories(folder / "Album" / "Disc 2");
    std::ofstream(folder / "Album" / "z.mp3") << "x";
    std::ofstream(folder / "Album" / "Disc 2" / "a.mp3") << "x";
    // Following this link would lead from Album back to the top and round again without end.
    std::filesystem::create_directory_symlink(folder, folder / "Album" / "back");

    // Paths are made relative to the scanned folder, so the expected names do not depend on where
    // the test folder lies.
    const auto scanned = [&](FolderScan scan) {
        std::vector<std::string> names;
        for (const auto& path : ScanFolderSources(folder, scan))
            names.push_back(path.lexically_relative(folder).string());
        return names;
    };
    // By name without regard to case; subfolders only when asked, each
    // folder's files first, and a link back up is not followed.
    EXPECT_EQ(scanned(FolderScan::Flat), (std::vector<std::string> { "a.MP4", "B.mkv", "c.wav" }));
    EXPECT_EQ(scanned(FolderScan::WithSubfolders),
        (std::vector<std::string> {
            "a.MP4", "B.mkv", "c.wav", "Album/z.mp3", "Album/Disc 2/a.mp3", "sub.avi/inner.avi" }));
    // A folder that does not exist gives an empty list, not an exception.
    EXPECT_TRUE(ScanFolderSources(folder / "missing").empty());
}

} // namespace
} // namespace tessaly::sources
