// Tracks, subtitles, chapters and audio timing through tessaly-convert with
// shipped profiles, checked with the ffprobe program; and the same option
// texts (--dry-run) through the ffmpeg program give the same streams.

#include "ConverterRun.h"
#include "MediaFixtures.h"
#include "ProgramProbe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tessaly::testing::ProgramFacts;
using Texts = std::vector<std::string>;

using tessaly::testing::Convert;
using tessaly::testing::ProgramRun;

// Each named fixture is written once into one shared folder and reused by later calls; the folder
// is static, so it is set up on the first call only. Tests that need to change a source or put
// files beside it copy it elsewhere first.
fs::path Source(const std::string& name)
{
    static const fs::path folder = tessaly::testing::freshTestFolder("cli-track-sources");
    const auto& spec = tessaly::testing::trackFixture(name);
    const fs::path file = folder / (spec.name + spec.extension);
    std::string error;
    // The existence check comes first, so a second call for the same name skips the encoding. A
    // failed write is recorded with ADD_FAILURE because the fatal ASSERT macros cannot be used in
    // a function that returns a value; the path is still returned.
    if (!fs::exists(file) && !tessaly::testing::writeFixture(spec, file, error))
        ADD_FAILURE() << name << ": " << error;
    return file;
}

// The one output tessaly-convert wrote into the folder.
fs::path OutputIn(const fs::path& folder)
{
    // Directory order is not specified and the first match wins, so the folder must hold the
    // output of a single run. With no match the caller gets an empty path, which the tests use as
    // the sign that nothing was made.
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().find("_(new") != std::string::npos)
            return entry.path();
    }
    return {};
}

// Gives the rest of the line after the first place the label occurs, or an empty string without
// the label. For "input: a.mkv\n" and the label "input: ", start is 7 and the newline is at 12, so
// 5 characters come back: "a.mkv".
std::string LineAfter(const std::string& text, const std::string& label)
{
    const std::size_t at = text.find(label);
    if (at == std::string::npos)
        return {};
    const std::size_t start = at + label.size();
    // On a last line without a newline, find gives npos; the length is then larger than what is
    // left, and substr cuts it at the end of the text.
    return text.substr(start, text.find('\n', start) - start);
}

// Collects one text member of every stream of the given type, chosen by a pointer to member. The
// values keep the order of ofType, so comparing two such lists checks the number and the order of
// the streams as well as their values.
Texts Field(const ProgramFacts& facts, const std::string& type, std::string tessaly::testing::ProgramStream::*field)
{
    Texts values;
    for (const auto& stream : facts.ofType(type))
        values.push_back(stream.*field);
    return values;
}

using TrackCheck = std::function<void(const ProgramFacts&, const fs::path&)>;

// AVI and MP3 hold no language: the plan shows which track was kept.
TrackCheck PlanMaps(const std::string& maps);

// One conversion and what its output must hold. The lists are compared whole, so an empty list
// demands that there be no such stream. Rows may stop early: the members left off take the
// defaults given here.
struct TrackCase {
    const char* name;
    const char* source;
    const char* profile;
    const char* arguments; // further options
    Texts audioLanguages;
    Texts subtitleCodecs;
    std::size_t chapters = 0;
    // Compared in both directions: a notice that appears where false is set fails the case just as
    // a missing one does.
    bool subtitlesLeftOut = false; // the notice names them
    // Runs after the common comparisons, with the probed facts and the path of the output; an
    // empty function is skipped.
    TrackCheck check = {};
};

// The output options of the case being run. A check receives only the facts and the file, so the
// plan reaches PlanMaps through this variable; the loop has to set it before it calls the check.
std::string gPlannedOptions;

// Makes a check that looks for the text in the planned options. ffmpeg counts streams from zero,
// so 0:a:1 names the second audio stream of the first input, and -sn turns subtitles off.
TrackCheck PlanMaps(const std::string& maps)
{
    // The text is captured by value because the check lives on in the static table, long after the
    // argument is gone. gPlannedOptions is not captured: it is read when the check runs, by which
    // time it holds that case's plan.
    return [maps](const ProgramFacts&, const fs::path&) {
        EXPECT_NE(gPlannedOptions.find(maps), std::string::npos) << gPlannedOptions;
    };
}

// The table is built on the first call and kept, so the reference returned stays valid for the
// whole run. A new row needs a fixture name that trackFixture knows and a profile name as the
// converter lists it.
const std::vector<TrackCase>& Cases()
{
    using tessaly::testing::firstSoundSeconds;
    using tessaly::testing::subtitleText;
    static const std::vector<TrackCase> cases {
        { "mp4 keeps every language and turns SRT into mov_text", "two-languages", "MP4 Video (H.264)", "",
            { "ger", "eng" }, { "mov_text", "mov_text" }, 2, false,
            [](const ProgramFacts& out, const fs::path& file) {
                EXPECT_TRUE(out.ofType("audio")[0].isDefault);
                EXPECT_FALSE(out.ofType("audio")[1].isDefault);
                EXPECT_TRUE(out.ofType("subtitle")[1].isForced);
                EXPECT_NE(subtitleText(file, 0).find("World"), std::string::npos);
                // The count is asked first so that a missing title ends as a failed comparison;
                // at() alone would throw.
                EXPECT_EQ(out.tags.count("title") ? out.tags.at("title") : "", "Holiday");
            } },
        { "mkv keeps titles, SRT and chapters", "two-languages", "MKV Video (H.264)", "", { "ger", "eng" },
            { "subrip", "subrip" }, 2, false,
            [](const ProgramFacts& out, const fs::path&) {
                // The parentheses around the expected list are needed: the preprocessor does not
                // treat braces as grouping, and the comma between the two texts would otherwise
                // split the macro's arguments.
                EXPECT_EQ(
                    Field(out, "audio", &tessaly::testing::ProgramStream::title), (Texts { "Kommentar", "Main" }));
                EXPECT_EQ(out.chapters.back().title, "End");
            } },
        { "webm takes WebVTT", "two-languages", "WebM Video (VP8)", "", { "ger", "eng" }, { "webvtt", "webvtt" }, 2,
            false,
            [](const ProgramFacts&, const fs::path& file) {
                EXPECT_NE(subtitleText(file, 1).find("Hallo"), std::string::npos);
            } },
        { "mov keeps every language", "two-languages", "QuickTime MOV (H.264)", "", { "ger", "eng" },
            { "mov_text", "mov_text" }, 2 },
        { "avi keeps the default track and tells of the subtitles", "two-languages", "AVI Video (XviD)", "", { "" }, {},
            0, true, PlanMaps("-map 0:v:0 -map 0:a:1 -sn") },
        { "a device keeps the default track", "two-languages", "iPhone 4 (H.264, 960×640)", "", { "ger" },
            { "mov_text", "mov_text" }, 2 },
        { "mp3 keeps the default track", "two-languages", "MP3 Audio", "", { "" }, {}, 2, true,
            PlanMaps("-map 0:a:1 -sn") },
        { "--audio-tracks picks and orders", "two-languages", "MKV Video (H.264)", "--audio-tracks 1", { "eng" },
            { "subrip", "subrip" }, 2 },
        { "Disable drops every subtitle", "two-languages", "MP4 Video (H.264)", "--subtitle Disable", { "ger", "eng" },
            {}, 2 },
        { "mov_text becomes SRT in mkv", "mov-text", "MKV Video (H.264)", "", { "eng" }, { "subrip" }, 0, false,
            [](const ProgramFacts& out, const fs::path& file) {
                EXPECT_EQ(Field(out, "subtitle", &tessaly::testing::ProgramStream::language), (Texts { "fre" }));
                EXPECT_NE(subtitleText(file, 0).find("Bonjour"), std::string::npos);
            } },
        { "late audio keeps its second in avi", "late-audio", "AVI Video (XviD)", "", { "" }, {}, 0, false,
            [](const ProgramFacts&, const fs::path& file) {
                const auto first = firstSoundSeconds(file);
                // Without any sound found there is no value to read, so this has to stop before
                // the dereference. Inside a lambda the fatal macro returns from the lambda only;
                // the rest of the case still runs.
                ASSERT_TRUE(first);
                // Accepts 0.96 s to 1.04 s. A delay lost on the way would put the first sound near
                // 0 and fail.
                EXPECT_NEAR(*first, 1.0, 0.04);
            } },
        { "a clip of late audio keeps the sync", "late-audio", "AVI Video (XviD)", "--clip-start 0.5 --clip-end 2.5",
            { "" }, {}, 0, false,
            [](const ProgramFacts&, const fs::path& file) {
                const auto first = firstSoundSeconds(file);
                ASSERT_TRUE(first);
                // The sound starts at 1.0 s in the source and the clip at 0.5 s, so it is due 1.0
                // - 0.5 = 0.5 s into the output. A value near 1.0 would mean that the cut moved
                // the picture but not the sound.
                EXPECT_NEAR(*first, 0.5, 0.04);
            } },
        { "audio before the picture keeps its place in avi", "early-audio", "AVI Video (XviD)", "", { "" }, {}, 0,
            false,
            [](const ProgramFacts&, const fs::path& file) {
                // The tone starts 0.5 s after the first picture.
                const auto first = firstSoundSeconds(file);
                ASSERT_TRUE(first);
                EXPECT_NEAR(*first, 0.5, 0.04);
            } },
        { "late audio keeps its second in mp4", "late-audio", "MP4 Video (H.264)", "", { "eng" }, {}, 0, false,
            [](const ProgramFacts&, const fs::path& file) {
                const auto first = firstSoundSeconds(file);
                ASSERT_TRUE(first);
                EXPECT_NEAR(*first, 1.0, 0.04);
            } },
        { "late audio keeps its second in mkv", "late-audio", "MKV Video (H.264)", "", { "eng" }, {}, 0, false,
            [](const ProgramFacts&, const fs::path& file) {
                const auto first = firstSoundSeconds(file);
                ASSERT_TRUE(first);
                EXPECT_NEAR(*first, 1.0, 0.04);
            } },
    };
    return cases;
}

// Each case is converted, then planned with the same arguments. The output is held against the
// table first and then against a file that the ffmpeg program writes from the plan's texts, so a
// plan that differs from what the converter does shows up even where the table's values are met.
TEST(TracksThroughConvert, ShippedProfilesKeepWhatTheContainerHolds)
{
    if (!tessaly::testing::haveProbePrograms())
        GTEST_SKIP() << "no ffprobe program to check with";
    int n = 0;
    for (const TrackCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        // The counter gives every case a folder of its own, which OutputIn relies on to find the
        // right file.
        const fs::path folder = tessaly::testing::freshTestFolder("cli-tracks-" + std::to_string(n++));
        // The quotes keep a profile name with spaces and parentheses in one piece, and the double
        // dash separates the source from the options before it.
        const std::string arguments
            = "--profile '" + std::string(c.profile) + "' " + c.arguments + " -- '" + Source(c.source).string() + "'";
        const ProgramRun run = Convert(folder, arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err.find("Subtitles left out") != std::string::npos, c.subtitlesLeftOut) << run.err;
        const fs::path output = OutputIn(folder);
        ASSERT_FALSE(output.empty());
        const ProgramRun plan = Convert(folder, "--dry-run " + arguments);
        ASSERT_EQ(plan.status, 0) << plan.err;
        // Has to come before c.check below, since the checks made by PlanMaps read this variable.
        gPlannedOptions = LineAfter(plan.out, "output options: ");
        const ProgramFacts out = tessaly::testing::probeWithProgram(output);
        ASSERT_TRUE(out.read);
        EXPECT_EQ(Field(out, "audio", &tessaly::testing::ProgramStream::language), c.audioLanguages);
        EXPECT_EQ(Field(out, "subtitle", &tessaly::testing::ProgramStream::codec), c.subtitleCodecs);
        EXPECT_EQ(out.chapters.size(), c.chapters);
        if (c.check)
            c.check(out, output);

        // The plan's texts through the ffmpeg program: the same streams.
        const fs::path theirs = folder / ("ffmpeg" + output.extension().string());
        // ffmpeg applies options to the file named after them, so the input options stand before
        // -i and the output options before the output path. -nostdin keeps it from reading the
        // terminal, and -y lets it overwrite without asking.
        const std::string command = "/usr/bin/ffmpeg -nostdin -v error -y " + LineAfter(plan.out, "input options: ")
            + " -i '" + Source(c.source).string() + "' " + LineAfter(plan.out, "output options: ") + " '"
            + theirs.string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        const ProgramFacts reference = tessaly::testing::probeWithProgram(theirs);
        // Languages, codecs and the number of chapters are compared, not bytes or sizes.
        EXPECT_EQ(Field(out, "audio", &tessaly::testing::ProgramStream::language),
            Field(reference, "audio", &tessaly::testing::ProgramStream::language));
        EXPECT_EQ(Field(out, "subtitle", &tessaly::testing::ProgramStream::codec),
            Field(reference, "subtitle", &tessaly::testing::ProgramStream::codec));
        EXPECT_EQ(out.chapters.size(), reference.chapters.size());
    }
}

TEST(TracksThroughConvert, ThirtyAudioAndAHundredSubtitleTracks)
{
    if (!tessaly::testing::haveProbePrograms())
        GTEST_SKIP() << "no ffprobe program to check with";
    // A copy, so that the changes below leave the shared fixture's description as it is for the
    // other tests.
    tessaly::testing::FixtureSpec spec = tessaly::testing::trackFixture("two-languages");
    spec.name = "many-tracks";
    spec.durationSeconds = 1.0;
    spec.chapters.clear();
    // assign replaces the tracks taken over from the fixture, so the source holds exactly 30 audio
    // tracks, and below exactly 100 subtitle tracks, the numbers expected at the end.
    spec.audio.assign(30, tessaly::testing::FixtureAudioTrack { "aac", 1, 8000, 440, "eng" });
    // Every track carries the same single cue from 0.1 s to 0.5 s, which fits in the one second of
    // the source.
    spec.subtitles.assign(
        100, tessaly::testing::FixtureSubtitleTrack { "srt", "ger", false, false, { { 0.1, 0.5, "Hallo" } } });
    const fs::path folder = tessaly::testing::freshTestFolder("cli-many-tracks");
    const fs::path source = folder / "many.mkv";
    std::string error;
    ASSERT_TRUE(tessaly::testing::writeFixture(spec, source, error)) << error;
    const fs::path out = folder / "out";
    fs::create_directories(out);
    const ProgramRun run = Convert(out, "--profile 'MKV Video (H.264)' -- '" + source.string() + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    const ProgramFacts facts = tessaly::testing::probeWithProgram(OutputIn(out));
    EXPECT_EQ(facts.ofType("audio").size(), 30u);
    EXPECT_EQ(facts.ofType("subtitle").size(), 100u);
}

// Covers two refusals: a number beyond the tracks of a real source, whose message states how many
// there are, and a list that cannot be read as numbers.
TEST(TracksThroughConvert, ATrackTheSourceLacksIsRefusedWithTheCount)
{
    const fs::path folder = tessaly::testing::freshTestFolder("cli-tracks-refused");
    const ProgramRun run = Convert(
        folder, "--profile 'MKV Video (H.264)' --audio-tracks 7 -- '" + Source("two-languages").string() + "'");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find("--audio-tracks 7: the source has 2 audio tracks"), std::string::npos) << run.err;
    // The refusal must leave no output behind.
    EXPECT_TRUE(OutputIn(folder).empty());
    // This test writes no a.mkv; the message looked for is the one about the option's text.
    const ProgramRun unreadable = Convert(folder, "--profile 0 --audio-tracks 0,x a.mkv");
    EXPECT_NE(unreadable.err.find("--audio-tracks takes"), std::string::npos) << unreadable.err;
}

} // namespace

namespace {

TEST(TracksThroughConvert, KeepDateGivesTheOutputTheSourcesDate)
{
    const fs::path folder = tessaly::testing::freshTestFolder("cli-keep-date");
    const fs::path source = folder / "2020.mkv";
    // The date is changed below, so this works on a copy and leaves the shared fixture alone.
    fs::copy_file(Source("late-audio"), source);
    // 2020-06-01 12:00:00 UTC.
    const auto date2020
        = fs::file_time_type::clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(1590969600)));
    // Set after the copy, which makes a new file, and before either conversion. A date years back
    // cannot be mistaken for the time of the conversion, so the run without the option is a real
    // counterpart.
    fs::last_write_time(source, date2020);
    struct Case {
        const char* options;
        bool sourceDate;
    };
    for (const Case c : { Case { "--keep-date", true }, Case { "", false } }) {
        SCOPED_TRACE(c.options);
        // One folder per run, so that OutputIn cannot pick up the other run's file.
        const fs::path out = folder / (c.sourceDate ? "kept" : "plain");
        fs::create_directories(out);
        const ProgramRun run
            = Convert(out, std::string("--profile 'AVI Video (XviD)' ") + c.options + " -- '" + source.string() + "'");
        ASSERT_EQ(run.status, 0) << run.err;
        const fs::path output = OutputIn(out);
        ASSERT_FALSE(output.empty());
        // With the option the two times must be exactly equal, without it they must differ. The
        // date is in whole seconds, so a file system that stores no finer times does not upset the
        // comparison.
        EXPECT_EQ(fs::last_write_time(output) == date2020, c.sourceDate);
    }
}

} // namespace

namespace {

// The ffmpeg program's command for a --dry-run plan: the source, the
// further inputs with their options, the output options.
std::string FfmpegCommandOf(const std::string& plan, const fs::path& output)
{
    // LineAfter takes the first match, and "further input: " also ends in "input: ". The plan
    // therefore has to name the source before any further input.
    std::string command = "/usr/bin/ffmpeg -nostdin -v error -y " + LineAfter(plan, "input options: ") + " -i '"
        + LineAfter(plan, "input: ") + "'";
    // Searching on from at + 1 steps past the current match, so every further input is added once
    // and in the plan's order, which sets the input numbers that the -map options refer to.
    for (std::size_t at = plan.find("further input: "); at != std::string::npos;
         at = plan.find("further input: ", at + 1)) {
        // Cutting the plan at the current match makes both lookups below find this input's lines
        // and not an earlier one's. Its options line has to follow its file line.
        const std::string rest = plan.substr(at);
        command
            += " " + LineAfter(rest, "further input options: ") + " -i '" + LineAfter(rest, "further input: ") + "'";
    }
    return command + " " + LineAfter(plan, "output options: ") + " '" + output.string() + "'";
}

// Three ways for subtitles to arrive together: a track in the source, files beside it that share
// its name, and a file named by option. A file that cannot be used must be reported without
// stopping the conversion.
TEST(TracksThroughConvert, SubtitleFilesBesideTheSourceAndNamedOnTheCommandLine)
{
    if (!tessaly::testing::haveProbePrograms())
        GTEST_SKIP() << "no ffprobe program to check with";
    const fs::path sources = tessaly::testing::freshTestFolder("cli-subtitle-files");
    const fs::path film = sources / "film.mp4";
    // The film gets a folder of its own, so the files written beside it do not turn up next to the
    // shared source in other tests.
    fs::copy_file(Source("mov-text"), film);
    const std::string cue = "1\n00:00:00,500 --> 00:00:01,500\n";
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the converter looks at them.
    std::ofstream(sources / "film.srt", std::ios::binary) << cue << "Hello from a file\n";
    // The accented letters are single bytes here, \xe9 for one, which is not valid UTF-8. The
    // cases below expect \xc3\xa9, so the converter has to recognise the encoding and convert the
    // text.
    std::ofstream(sources / "film.fre.srt", std::ios::binary) << cue << "Caf\xe9 cr\xe8me, tr\xe8s d\xe9licieux\n";
    // The length 7 is given because the text holds a zero byte: 3 letters, the zero and 3 letters.
    // Built from the pointer alone, the string would end after "bin" and the file would not be
    // binary.
    std::ofstream(sources / "film.ass", std::ios::binary) << std::string("bin\0ary", 7);
    // Its name does not start with that of the film, and only the case with --subtitle-file
    // expects it.
    std::ofstream(sources / "extra.vtt", std::ios::binary) << "WEBVTT\n\n00:00.200 --> 00:01.000\nNamed\n";
    struct Case {
        const char* profile;
        std::string arguments;
        Texts codecs;
        Texts languages;
        std::vector<std::pair<int, const char*>> texts; // subtitle track, a word of its events
    };
    // The expected order is the source's own track, film.fre.srt, film.srt, then the file named by
    // option. So track 1 holds the French text, track 2 the plain one and track 3 "Named".
    // film.srt has no language in its name, which MP4 shows as "und".
    const Case cases[] = {
        { "MKV Video (H.264)", "", { "subrip", "subrip", "subrip" }, { "fre", "fre", "" },
            { { 1, "Caf\xc3\xa9 cr\xc3\xa8me" }, { 2, "Hello from a file" } } },
        { "MP4 Video (H.264)", "", { "mov_text", "mov_text", "mov_text" }, { "fre", "fre", "und" },
            { { 1, "tr\xc3\xa8s" } } },
        { "MKV Video (H.264)", "--subtitle-file '" + (sources / "extra.vtt").string() + "'",
            { "subrip", "subrip", "subrip", "webvtt" }, { "fre", "fre", "", "" }, { { 3, "Named" } } },
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.profile) + " " + c.arguments);
        const fs::path folder = tessaly::testing::freshTestFolder("cli-subtitle-files-" + std::to_string(n++));
        const std::string arguments
            = "--profile '" + std::string(c.profile) + "' " + c.arguments + " -- '" + film.string() + "'";
        const ProgramRun run = Convert(folder, arguments);
        // The unusable film.ass costs a notice, not the run: the status is still 0.
        ASSERT_EQ(run.status, 0) << run.err;
        // The binary file is named once, with its reason.
        EXPECT_NE(run.err.find("film.ass left out of"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("binary"), std::string::npos) << run.err;
        const fs::path output = OutputIn(folder);
        ASSERT_FALSE(output.empty());
        const ProgramFacts out = tessaly::testing::probeWithProgram(output);
        EXPECT_EQ(Field(out, "subtitle", &tessaly::testing::ProgramStream::codec), c.codecs);
        EXPECT_EQ(Field(out, "subtitle", &tessaly::testing::ProgramStream::language), c.languages);
        for (const auto& [track, word] : c.texts)
            EXPECT_NE(tessaly::testing::subtitleText(output, track).find(word), std::string::npos) << track;

        const ProgramRun plan = Convert(folder, "--dry-run " + arguments);
        ASSERT_EQ(plan.status, 0) << plan.err;
        const fs::path theirs = folder / ("ffmpeg" + output.extension().string());
        // The subtitle files are inputs of their own in the plan, so the command needs the helper
        // that adds them all.
        const std::string command = FfmpegCommandOf(plan.out, theirs);
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        const ProgramFacts reference = tessaly::testing::probeWithProgram(theirs);
        EXPECT_EQ(Field(out, "subtitle", &tessaly::testing::ProgramStream::codec),
            Field(reference, "subtitle", &tessaly::testing::ProgramStream::codec));
        EXPECT_EQ(Field(out, "subtitle", &tessaly::testing::ProgramStream::language),
            Field(reference, "subtitle", &tessaly::testing::ProgramStream::language));
        // Compares the complete text and not just a word, so the options in the plan must lead
        // ffmpeg to the same decoding of the accented letters.
        for (const auto& [track, word] : c.texts)
            EXPECT_EQ(tessaly::testing::subtitleText(output, track), tessaly::testing::subtitleText(theirs, track));
    }
}

} // namespace

namespace {

// The picture at the time as 8-bit grey, by the ffmpeg program.
std::string GreyFrameAt(const fs::path& file, double seconds, const fs::path& folder)
{
    // Every call for a folder reuses this name. That works because the frame is read into memory
    // before the function returns, and -y lets the next call overwrite it.
    const fs::path raw = folder / "frame.gray";
    // The result holds one byte per pixel and no header, so equal positions in two frames of the
    // same size are the same pixel.
    const std::string command = "/usr/bin/ffmpeg -nostdin -v error -y -ss " + std::to_string(seconds) + " -i '"
        + file.string() + "' -frames:v 1 -f rawvideo -pix_fmt gray '" + raw.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return tessaly::testing::Slurp(raw);
}

// Counts the positions whose grey values differ by more than 48 of 255. Frames of unequal length
// are compared over the shorter one, so an empty frame gives 0.
int PixelsApart(const std::string& a, const std::string& b)
{
    int apart = 0;
    // The casts matter where char is signed: 130 and 120 are 10 apart, but 130 would be read as
    // -126 and seem 246 apart.
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        apart += std::abs(static_cast<unsigned char>(a[i]) - static_cast<unsigned char>(b[i])) > 48 ? 1 : 0;
    return apart;
}

// Converts the same source with and without burning in and compares the pictures at two times.
// Both outputs went through the same profile, so what differs clearly between them comes from the
// subtitle.
TEST(TracksThroughConvert, BurnedInSubtitlesShowInThePictureAtTheirTime)
{
    if (!tessaly::testing::haveProbePrograms())
        GTEST_SKIP() << "no ffmpeg program to read frames with";
    // "Bonjour" from 0.5 s to 1.5 s.
    const fs::path source = Source("mov-text");
    const struct {
        const char* name;
        const char* arguments;
    } runs[] = { { "burned", "--burn-subtitles" }, { "plain", "" } };
    fs::path outputs[2];
    for (int i = 0; i < 2; ++i) {
        const fs::path folder = tessaly::testing::freshTestFolder(std::string("cli-burn-") + runs[i].name);
        const ProgramRun run = Convert(folder,
            std::string("--profile 'MP4 Video (H.264)' ") + runs[i].arguments + " -- '" + source.string() + "'");
        ASSERT_EQ(run.status, 0) << run.err;
        outputs[i] = OutputIn(folder);
        ASSERT_FALSE(outputs[i].empty());
        // Burned-in text is part of the picture, so that output must have no subtitle stream left,
        // while the plain one keeps its single track.
        EXPECT_TRUE(tessaly::testing::probeWithProgram(outputs[i]).ofType("subtitle").size() == (i == 0 ? 0u : 1u));
    }
    const fs::path folder = outputs[0].parent_path();
    // 1.0 s is the middle of the cue and 1.8 s lies 0.3 s past its end, so neither frame depends
    // on the exact moment the text appears or goes.
    const int during = PixelsApart(GreyFrameAt(outputs[0], 1.0, folder), GreyFrameAt(outputs[1], 1.0, folder));
    const int after = PixelsApart(GreyFrameAt(outputs[0], 1.8, folder), GreyFrameAt(outputs[1], 1.8, folder));
    // The small text covers some dozens of the 160 x 120 pixels; encoding
    // alone moves hardly any by that much.
    EXPECT_GT(during, 40) << "after: " << after;
    // Shows that the text goes away again, and that the difference found during the cue is not one
    // that runs through the whole film.
    EXPECT_LT(after, 10) << "during: " << during;
}

} // namespace
