// Which streams a conversion writes (every audio track, subtitles in the
// container's format, chapters) and that audio keeps its place against the
// picture, checked with the ffprobe program against the ffmpeg program's
// result on the same option texts.

#include "ConvertTestSupport.h"
#include "MediaFixtures.h"
#include "ProgramProbe.h"

#include <gtest/gtest.h>

#include <functional>

namespace tessaly::engine::convert_tests {
namespace {

using tessaly::testing::FixtureSpec;
using tessaly::testing::ProgramFacts;

// The cases below rely on this source's layout: audio 0 is English, titled "Main", and audio 1 is
// German, titled "Kommentar", and the default; subtitle 0 is English and subtitle 1 German and
// forced. It also has two chapters, the second starting at 1 s, and the title "Holiday".
FixtureSpec twoLanguagesMkv()
{
    return tessaly::testing::trackFixture("two-languages");
}

// The cases need a French first subtitle track containing "Bonjour", and fewer than four audio
// tracks, so that 0:a:3 matches nothing.
FixtureSpec movTextMp4()
{
    return tessaly::testing::trackFixture("mov-text");
}

// The sound of this source is first heard about one second in, which both late-audio cases measure
// in their outputs.
FixtureSpec lateAudioMkv()
{
    return tessaly::testing::trackFixture("late-audio");
}

// Writes a fixture the first time it is asked for and returns the same file afterwards. The name
// and extension are the only key, so two different specs sharing both would get whichever was
// written first. A failed write is recorded, but the path is still returned.
std::filesystem::path madeFixture(const FixtureSpec& spec)
{
    // Static, so the folder is set up once per process and later calls find the files already in
    // it.
    static const std::filesystem::path folder = testFolder("mapping-sources");
    const std::filesystem::path file = folder / (spec.name + spec.extension);
    if (std::filesystem::exists(file))
        return file;
    std::string errorText;
    EXPECT_TRUE(tessaly::testing::writeFixture(spec, file, errorText)) << spec.name << ": " << errorText;
    return file;
}

struct MappingCase {
    const char* name;
    // A function rather than a finished spec, so the fixture is looked up only when its case runs.
    std::function<FixtureSpec()> source;
    const char* outputOptions;
    const char* extension;
    // Gets the facts ffprobe reported for the engine's output, and the file itself for checks that
    // must read subtitle text or find the first sound.
    std::function<void(const ProgramFacts&, const std::filesystem::path&)> check;
};

// The languages come in the order of the output's streams, so comparing the whole list checks
// count and order together. A type with no streams gives an empty list.
std::vector<std::string> languagesOf(const ProgramFacts& facts, const std::string& type)
{
    std::vector<std::string> languages;
    for (const auto& stream : facts.ofType(type))
        languages.push_back(stream.language);
    return languages;
}

std::vector<std::string> codecsOf(const ProgramFacts& facts, const std::string& type)
{
    std::vector<std::string> codecs;
    for (const auto& stream : facts.ofType(type))
        codecs.push_back(stream.codec);
    return codecs;
}

// The table is built on the first call and shared from then on. Each check holds fixed
// expectations for the engine's output; the comparison with the ffmpeg program's result is left to
// the test that walks the table.
const std::vector<MappingCase>& mappingCases()
{
    using Languages = std::vector<std::string>;
    static const std::vector<MappingCase> cases {
        { "every track into MP4, the default first, subtitles as mov_text", twoLanguagesMkv,
            "-map 0:v:0 -map 0:a:1 -map 0:a:0 -map 0:s:0 -map 0:s:1 -c:v copy -c:a copy -c:s mov_text", ".mp4",
            [](const ProgramFacts& out, const std::filesystem::path& file) {
                // Output order follows the -map options, not the source: 0:a:1 is named before
                // 0:a:0, so English, German becomes German, English.
                EXPECT_EQ(languagesOf(out, "audio"), (Languages { "ger", "eng" }));
                const auto audio = out.ofType("audio");
                // A failed assertion inside a check leaves that check only; the test still goes on
                // to the comparison with the reference.
                ASSERT_EQ(audio.size(), 2u);
                EXPECT_TRUE(audio[0].isDefault);
                EXPECT_FALSE(audio[1].isDefault);
                EXPECT_EQ(codecsOf(out, "subtitle"), (Languages { "mov_text", "mov_text" }));
                EXPECT_EQ(languagesOf(out, "subtitle"), (Languages { "eng", "ger" }));
                EXPECT_NE(tessaly::testing::subtitleText(file, 0).find("World"), std::string::npos);
                EXPECT_EQ(out.chapters.size(), 2u);
                // at() throws for a missing key, so a lost title is turned into an empty string
                // and reported as an ordinary mismatch.
                EXPECT_EQ(out.tags.count("title") ? out.tags.at("title") : "", "Holiday");
            } },
        { "every track into Matroska, subtitles copied with their flags", twoLanguagesMkv,
            "-map 0:v:0 -map 0:a:1 -map 0:a:0 -map 0:s -c:v copy -c:a ac3 -b:a 128k -c:s copy", ".mkv",
            [](const ProgramFacts& out, const std::filesystem::path&) {
                EXPECT_EQ(codecsOf(out, "audio"), (Languages { "ac3", "ac3" }));
                EXPECT_EQ(languagesOf(out, "audio"), (Languages { "ger", "eng" }));
                ASSERT_EQ(out.ofType("audio").size(), 2u);
                // The audio is encoded anew here, yet each title must follow its track into the
                // new order.
                EXPECT_EQ(out.ofType("audio")[0].title, "Kommentar");
                EXPECT_EQ(out.ofType("audio")[1].title, "Main");
                const auto subtitles = out.ofType("subtitle");
                ASSERT_EQ(subtitles.size(), 2u);
                // The map 0:s has no index and takes every subtitle track, in source order, so the
                // forced one stays second.
                EXPECT_EQ(subtitles[0].codec, "subrip");
                EXPECT_FALSE(subtitles[0].isForced);
                EXPECT_TRUE(subtitles[1].isForced);
                ASSERT_EQ(out.chapters.size(), 2u);
                EXPECT_EQ(out.chapters[1].title, "End");
                EXPECT_NEAR(out.chapters[1].startSeconds, 1.0, 0.01);
            } },
        { "WebM takes WebVTT", twoLanguagesMkv,
            "-map 0:v:0 -map 0:a:1 -map 0:a:0 -map 0:s:0 -c:v libvpx -b:v 200k -c:a libvorbis -c:s webvtt", ".webm",
            [](const ProgramFacts& out, const std::filesystem::path& file) {
                EXPECT_EQ(codecsOf(out, "audio"), (Languages { "vorbis", "vorbis" }));
                EXPECT_EQ(codecsOf(out, "subtitle"), (Languages { "webvtt" }));
                EXPECT_NE(tessaly::testing::subtitleText(file, 0).find("Hello"), std::string::npos);
            } },
        { "mov_text becomes SRT in Matroska", movTextMp4,
            "-map 0:v:0 -map 0:a:0 -map 0:s:0 -c:v copy -c:a copy -c:s srt", ".mkv",
            [](const ProgramFacts& out, const std::filesystem::path& file) {
                const auto subtitles = out.ofType("subtitle");
                ASSERT_EQ(subtitles.size(), 1u);
                // "srt" in the options names the encoder; ffprobe reports the resulting codec as
                // "subrip".
                EXPECT_EQ(subtitles[0].codec, "subrip");
                EXPECT_EQ(subtitles[0].language, "fre");
                EXPECT_NE(tessaly::testing::subtitleText(file, 0).find("Bonjour"), std::string::npos);
            } },
        { "the default track alone where one is kept", twoLanguagesMkv,
            "-map 0:v:0 -map 0:a:1 -c:v mpeg4 -c:a libmp3lame -sn", ".avi",
            [](const ProgramFacts& out, const std::filesystem::path&) {
                ASSERT_EQ(out.ofType("audio").size(), 1u);
                EXPECT_EQ(out.ofType("audio")[0].channels, 1);
                EXPECT_TRUE(out.ofType("subtitle").empty());
            } },
        { "late audio is filled with silence where AVI cannot store its start", lateAudioMkv,
            "-c:v mpeg4 -c:a libmp3lame -af aresample=async=1:first_pts=0", ".avi",
            [](const ProgramFacts&, const std::filesystem::path& file) {
                // With first_pts=0 the filter pads the sound back to time zero, so the track
                // itself starts at 0 and about one second of silence comes before the tone. The
                // tolerance leaves room for frame edges: an MP3 frame of 1152 samples lasts about
                // 26 ms at 44100 Hz.
                const auto first = tessaly::testing::firstSoundSeconds(file);
                ASSERT_TRUE(first.has_value());
                EXPECT_NEAR(*first, 1.0, 0.04);
            } },
        { "late audio keeps its start in MP4", lateAudioMkv, "-c:v copy -c:a copy", ".mp4",
            [](const ProgramFacts&, const std::filesystem::path& file) {
                // The audio is copied, so no silence can be added; the one second has to come from
                // the start time stored in the file.
                const auto first = tessaly::testing::firstSoundSeconds(file);
                ASSERT_TRUE(first.has_value());
                EXPECT_NEAR(*first, 1.0, 0.04);
            } },
        { "no chapters or tags when asked", twoLanguagesMkv,
            "-c:v copy -c:a copy -sn -map_chapters -1 -map_metadata -1", ".mkv",
            [](const ProgramFacts& out, const std::filesystem::path&) {
                EXPECT_TRUE(out.chapters.empty());
                EXPECT_EQ(out.tags.count("title"), 0u);
            } },
    };
    return cases;
}

TEST(StreamMapping, WritesTheStreamsTheOptionsName)
{
    if (!tessaly::testing::haveProbePrograms())
        GTEST_SKIP() << "no ffprobe program to check with";
    const auto folder = testFolder("mapping");
    int n = 0;
    for (const MappingCase& c : mappingCases()) {
        SCOPED_TRACE(c.name);
        const auto source = madeFixture(c.source());
        const auto ours = folder / ("ours-" + std::to_string(n) + c.extension);
        // The number advances only here, so both outputs of a case share it: ours-0.mp4 and
        // theirs-0.mp4.
        const auto theirs = folder / ("theirs-" + std::to_string(n++) + c.extension);
        const TTerminateInfo info = convertOne(source.string(), "", ours.string(), c.outputOptions);
        // An assertion in the test's own body ends the whole test, so the cases after a failed
        // conversion do not run.
        ASSERT_FALSE(info.Failed) << info.FailureText;
        const ProgramFacts out = tessaly::testing::probeWithProgram(ours);
        ASSERT_TRUE(out.read);
        c.check(out, ours);
        // The same texts through the ffmpeg program give the same streams.
        ASSERT_TRUE(convertWithFfmpegProgram(source, "", theirs, c.outputOptions));
        const ProgramFacts reference = tessaly::testing::probeWithProgram(theirs);
        // The loop below indexes both lists by the same number, so it must not be reached when
        // their lengths differ.
        ASSERT_EQ(out.streams.size(), reference.streams.size());
        for (std::size_t i = 0; i < out.streams.size(); ++i) {
            EXPECT_EQ(out.streams[i].type, reference.streams[i].type) << i;
            EXPECT_EQ(out.streams[i].codec, reference.streams[i].codec) << i;
            EXPECT_EQ(out.streams[i].language, reference.streams[i].language) << i;
            EXPECT_EQ(out.streams[i].isDefault, reference.streams[i].isDefault) << i;
        }
        EXPECT_EQ(out.chapters.size(), reference.chapters.size());
    }
}

TEST(StreamMapping, RefusesAMapThatMatchesNothing)
{
    const auto source = madeFixture(movTextMp4());
    const auto target = testFolder("mapping-refused") / "out.mkv";
    const TTerminateInfo info = convertOne(source.string(), "", target.string(), "-map 0:v:0 -map 0:a:3 -c:v copy");
    // Stream indexes count from 0, so 0:a:3 asks for a fourth audio track. The valid video map
    // beside it does not save the conversion, and the message must name the map that failed.
    EXPECT_TRUE(info.Failed);
    EXPECT_NE(info.FailureText.find("0:a:3"), std::string::npos) << info.FailureText;
    // The refusal must leave no file behind; the second conversion writes to this same path.
    EXPECT_FALSE(std::filesystem::exists(target));
    // An optional map that matches nothing is no fault.
    const TTerminateInfo optional
        = convertOne(source.string(), "", target.string(), "-map 0:v:0 -map 0:a:3? -c:v copy -an");
    EXPECT_FALSE(optional.Failed) << optional.FailureText;
}

} // namespace
} // namespace tessaly::engine::convert_tests
