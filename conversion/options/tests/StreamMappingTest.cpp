// Which tracks an output keeps and how: the -map, -c:s, -sn and -af
// options for containers and sources of several tracks.

#include "StreamMapping.h"
#include "BuilderFixture.h"
#include "FakeMediaLookup.h"
#include "OptionBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tessaly {
namespace {

// Start times are in microseconds: 1'000'000 is one second. The codec is always mp3, so cases
// about copying set another one afterwards.
TSourceTrack Audio(const std::string& language, bool isDefault = false, std::int64_t startUs = 0)
{
    TSourceTrack track;
    track.Codec = "mp3";
    track.Language = language;
    track.IsDefault = isDefault;
    track.StartUs = startUs;
    track.Channels = 2;
    return track;
}

// An empty file means the track lies in the source itself; a path makes it a separate input. The
// bitmap flag follows from the codec name, so cases need not set it.
TSourceTrack Subtitle(const std::string& codec, const std::string& file = {})
{
    TSourceTrack track;
    track.Codec = codec;
    track.IsBitmap = codec == "dvd_subtitle" || codec == "hdmv_pgs_subtitle";
    track.FilePath = file;
    return track;
}

// One row of the table below. The parts are searched as plain substrings, so a part with several
// options also fixes their order and spacing. The notice count must match exactly and is zero when
// a row leaves it out.
struct MappingCase {
    const char* name;
    const char* ext;
    std::int32_t category;
    // Runs after the loop has filled in its defaults, so a row can override any of them.
    std::function<void(TTree&, BuilderSettings&)> setup;
    std::vector<std::string> present; // parts of the option text
    std::vector<std::string> absent;
    std::size_t notices = 0;
};

class StreamMappingTest : public testing::TempFolderTest { };

TEST_F(StreamMappingTest, KeepsWhatTheContainerHolds)
{
    const std::vector<MappingCase> cases = {
        { "one track, no subtitles: the texts stay as they were", ".mp4", 1,
            [](TTree& t, BuilderSettings&) { t.AudioTracks = { Audio("eng") }; }, {}, { "-map", "-sn", "-c:s" } },
        { "every track, the default first", ".mkv", 1,
            [](TTree& t, BuilderSettings&) {
                // The numbers after "0:a:" are positions in the source, counted from 0. The
                // default track "ger" is second there, so 0:a:1 leads and the others follow in
                // source order.
                t.AudioTracks = { Audio("eng"), Audio("ger", true), Audio("fre") };
            },
            { " -map 0:v:0 -map 0:a:1 -map 0:a:0 -map 0:a:2" }, {} },
        { "AVI keeps the default track", ".avi", 1,
            [](TTree& t, BuilderSettings&) {
                t.AudioTracks = { Audio("eng"), Audio("ger", true) };
            },
            { " -map 0:v:0 -map 0:a:1" }, { "0:a:0" } },
        { "a device profile keeps the default track", ".mp4", 6,
            [](TTree& t, BuilderSettings&) {
                t.AudioTracks = { Audio("eng", true), Audio("ger") };
            },
            { " -map 0:v:0 -map 0:a:0" }, { "0:a:1" } },
        { "the user's choice and order", ".mkv", 1,
            [](TTree& t, BuilderSettings&) {
                t.AudioTracks = { Audio("eng", true), Audio("ger"), Audio("fre") };
                // The user's choice counts from 1 and the map from 0, so { 3, 1 } becomes 0:a:2,
                // then 0:a:0.
                t.AudioTrackChoice = { 3, 1 };
            },
            { " -map 0:a:2 -map 0:a:0" }, { "0:a:1" } },
        { "tracks of one codec are copied", ".mp4", 1,
            [](TTree& t, BuilderSettings&) {
                t.SourceAudioCodec = "aac";
                t.AudioTracks = { Audio("eng"), Audio("ger") };
                // One "-c:a copy" covers all the tracks, so each of them must have a codec the
                // container takes.
                t.AudioTracks[0].Codec = t.AudioTracks[1].Codec = "aac";
            },
            { "-c:a copy" }, {} },
        { "tracks of other codecs are encoded, not copied", ".mp4", 1,
            [](TTree& t, BuilderSettings&) {
                t.SourceAudioCodec = "aac";
                t.AudioTracks = { Audio("eng"), Audio("ger") };
                // The second track stays mp3, which is enough to have both encoded, although the
                // source's audio codec says aac.
                t.AudioTracks[0].Codec = "aac";
            },
            { "-c:a aac" }, { "-c:a copy" } },
        { "text subtitles become mov_text in MP4", ".mp4", 1,
            [](TTree& t, BuilderSettings&) {
                t.AudioTracks = { Audio("eng") };
                t.SubtitleTracks = { Subtitle("subrip"), Subtitle("ass") };
            },
            { "-map 0:s:0 -map 0:s:1", "-c:s mov_text" }, { "-sn" } },
        { "Matroska copies text and pictures and turns mov_text into SRT", ".mkv", 1,
            [](TTree& t, BuilderSettings&) {
                // The two tracks need different treatment, so each gets its own "-c:s:N" option in
                // place of a single "-c:s".
                t.SubtitleTracks = { Subtitle("mov_text"), Subtitle("hdmv_pgs_subtitle") };
            },
            { "-c:s:0 srt -c:s:1 copy" }, {} },
        { "picture subtitles cannot become text", ".webm", 5,
            [](TTree& t, BuilderSettings&) {
                // Only the picture track is dropped, with one notice; the text track next to it is
                // still mapped and converted.
                t.SubtitleTracks = { Subtitle("subrip"), Subtitle("dvd_subtitle") };
            },
            { "-map 0:s:0", "-c:s webvtt" }, { "0:s:1" }, 1 },
        { "AVI holds no subtitles", ".avi", 1,
            [](TTree& t, BuilderSettings&) { t.SubtitleTracks = { Subtitle("subrip") }; }, { " -sn" }, { "-map 0:s" },
            1 },
        { "Disable drops them without a notice", ".mkv", 1,
            [](TTree& t, BuilderSettings& s) {
                t.SubtitleTracks = { Subtitle("subrip") };
                // Index 1 disables subtitles and index 2, used further down, burns them in.
                // Dropping them is the user's wish here, so no notice is expected, unlike in the
                // AVI row above.
                s.SubtitleIndex = 1;
            },
            { " -sn" }, { "-map 0:s", "-c:s" } },
        { "a subtitle file is a further input", ".mp4", 1,
            [](TTree& t, BuilderSettings&) {
                // The source is input 0, so the file becomes input 1, and its only stream is 0
                // there: "1:s:0".
                t.SubtitleTracks = { Subtitle("subrip", "/in/clip.eng.srt") };
                t.SubtitleTracks[0].Language = "eng";
            },
            { "-map 1:s:0", "-c:s mov_text", "-metadata:s:s:0 language=eng" }, { "-sn" } },
        { "a file that is not text is named and left out", ".mkv", 1,
            [](TTree& t, BuilderSettings&) {
                t.SubtitleTracks = { Subtitle("subrip", "/in/clip.srt") };
                // A track with a problem text is not mapped, and the one notice tells the user.
                t.SubtitleTracks[0].Problem = "not text";
            },
            {}, { "1:s:0" }, 1 },
        { "late audio is filled with silence in AVI", ".avi", 1,
            [](TTree& t, BuilderSettings&) { t.AudioTracks = { Audio("eng", true, 1'000'000) }; },
            { "-af aresample=async=1:first_pts=0" }, { "-c:a copy" } },
        { "audio before the picture loses what sounds before it in AVI", ".avi", 1,
            [](TTree& t, BuilderSettings&) {
                t.AudioTracks = { Audio("eng", true) };
                // The audio starts at 0 and the picture at 1.5 seconds, so 1.5 seconds of sound
                // are cut. The timestamps are then reset, so that what remains starts at zero
                // together with the picture.
                t.VideoStartUs = 1'500'000;
            },
            { "-af atrim=start=1.5,asetpts=PTS-STARTPTS" }, { "-c:a copy" } },
        { "within one audio frame nothing is filled", ".avi", 1,
            [](TTree& t, BuilderSettings&) { t.AudioTracks = { Audio("eng", true, 15'000) }; }, {}, { "-af" } },
        { "MP4 stores the start itself", ".mp4", 1,
            [](TTree& t, BuilderSettings&) { t.AudioTracks = { Audio("eng", true, 1'000'000) }; }, {}, { "-af" } },
        { "Burn in paints the first text track and writes no soft one", ".mp4", 1,
            [](TTree& t, BuilderSettings& s) {
                // The filter counts subtitle streams from 0, pictures included. The first text
                // track is therefore si=1, behind the bitmap track.
                t.SubtitleTracks = { Subtitle("dvd_subtitle"), Subtitle("subrip") };
                s.SubtitleIndex = 2;
            },
            { "subtitles=/in/clip.avi:si=1", " -sn" }, { "-map 0:s" } },
        { "a name the filter chain cannot hold is told", ".mp4", 1,
            [](TTree& t, BuilderSettings& s) {
                // A colon separates options in a filter's arguments, so this path cannot be
                // written there as it is. The filter is left out and one notice is given.
                t.SourcePath = "/in/a:b.avi";
                t.SubtitleTracks = { Subtitle("subrip") };
                s.SubtitleIndex = 2;
            },
            {}, { "subtitles=" }, 1 },
    };
    for (const MappingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh task, settings copy and state for each row keep one row's changes from reaching
        // the next.
        TTree task = testing::PaddedWidescreenTask();
        task.OutputExt = c.ext;
        task.ProfileCategory = c.category;
        // Copy where the container allows it, so the coding rules show.
        task.TargetWidth = task.TargetHeight = -1;
        task.VideoBitRate = task.AudioBitRate = task.SampleRate = task.Channels = -1;
        task.FrameRate = -1;
        BuilderSettings settings = settings_;
        c.setup(task, settings);
        BuilderState state;
        const TOutputOptions out = BuildOutputOptions(task, settings, FakeMediaLookup(false, 2), state);
        // An empty text would satisfy every "absent" check, so it ends the test at once.
        ASSERT_FALSE(out.OptionText.empty());
        for (const std::string& part : c.present)
            EXPECT_NE(out.OptionText.find(part), std::string::npos) << part << " in " << out.OptionText;
        for (const std::string& part : c.absent)
            EXPECT_EQ(out.OptionText.find(part), std::string::npos) << part << " in " << out.OptionText;
        // The message shows the first notice on a mismatch; front() on an empty list would be
        // undefined, hence the test for it.
        EXPECT_EQ(out.Notices.size(), c.notices)
            << (out.Notices.empty() ? std::string() : EnglishText(out.Notices.front()));
    }
}

// The same kind of tracks in an .mkv outside a merge would be mapped one by one. Here no "-map"
// may appear, which leaves ffmpeg to its default of one video and one audio stream per output.
TEST_F(StreamMappingTest, MergePartsKeepOneTrackForTheJoin)
{
    TTree task = testing::PaddedWidescreenTask();
    task.OutputExt = ".mkv";
    task.IsMerge = true;
    task.MergeCount = 2;
    task.MergeIndex = 1;
    task.AudioTracks = { Audio("eng"), Audio("ger", true) };
    task.SubtitleTracks = { Subtitle("subrip") };
    BuilderState state;
    const TOutputOptions out = BuildOutputOptions(task, settings_, FakeMediaLookup(false, 2), state);
    EXPECT_EQ(out.OptionText.find("-map"), std::string::npos) << out.OptionText;
    // A part brings in no further input files either.
    EXPECT_TRUE(out.SideInputs.empty());
}

} // namespace
} // namespace tessaly
