// The command line of tessaly-convert.

#include "CliArguments.h"
#include "CliOptions.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace tessaly::cli;

// One command line with options of several kinds mixed, to show that each value lands in its own
// field and that what is left over becomes the sources, in the order given.
TEST(CliArguments, ConvertWithPanelTextsAndClip)
{
    const auto parsed = ParseArguments(
        { "--profile", "MP4 Video", "-o", "/out", "-b", "3", "--resolution", "Smart Fit", "--video-bitrate",
            "1000 kbps", "--clip-start", "00:00:01.500", "--clip-end", "4", "--clip-mode", "Speed", "a.avi", "b.avi" });
    ASSERT_TRUE(parsed.request) << parsed.error;
    const auto& request = *parsed.request;
    EXPECT_EQ(request.profile, "MP4 Video");
    EXPECT_EQ(request.output, "/out");
    EXPECT_EQ(request.batchCountIndex, 3);
    EXPECT_EQ(request.panel.resolution, "Smart Fit");
    EXPECT_EQ(request.panel.videoBitRate, "1000 kbps");
    // Clip times are kept in microseconds: 1.5 seconds is 1'500'000, and the bare "4" of
    // --clip-end counts as seconds.
    EXPECT_EQ(request.clip.startUs, 1'500'000);
    EXPECT_EQ(request.clip.endUs, 4'000'000);
    EXPECT_EQ(request.clip.mode, tessaly::ClipMode::Speed);
    EXPECT_EQ(request.sources, (std::vector<std::string> { "a.avi", "b.avi" }));
}

TEST(CliArguments, Errors)
{
    // Every list breaks one rule. Those with "a.avi" at the end and "-p 1" in front would parse if
    // the option between them were dropped, so the refusal comes from that option.
    const std::vector<std::vector<std::string>> bad = {
        { "a.avi" }, // no profile
        { "-p", "1" }, // no files
        { "-p", "1", "-b", "11", "a.avi" },
        { "-p", "1", "--clip-start", "1:xx", "a.avi" },
        { "-p", "1", "--clip-mode", "Fast", "a.avi" },
        { "-p", "1", "--wobble", "3", "a.avi" },
        { "-p" },
    };
    for (const auto& arguments : bad) {
        const auto parsed = ParseArguments(arguments);
        EXPECT_FALSE(parsed.request) << arguments.back();
        // main prints this text as the reason for status 2, so a refusal without one would tell
        // the user nothing.
        EXPECT_FALSE(parsed.error.empty());
    }
}

TEST(CliArguments, SourceNamedLikeAnOption)
{
    // Without "--" it is an unknown option, and the message says where it
    // goes, rather than asking for a value it never had.
    for (const auto& arguments : { std::vector<std::string> { "-p", "1", "-x.avi" },
             std::vector<std::string> { "-p", "1", "-x.avi", "b.avi" } }) {
        // The same name is tried last and with a file after it: a parser that took -x.avi for an
        // option with a value would miss the value in the first case and swallow b.avi in the
        // second.
        const auto parsed = ParseArguments(arguments);
        EXPECT_FALSE(parsed.request);
        EXPECT_NE(parsed.error.find("unknown option -x.avi"), std::string::npos) << parsed.error;
        EXPECT_NE(parsed.error.find("-- -x.avi"), std::string::npos) << parsed.error;
    }
    // After "--" everything is a source, even "--help", which would otherwise ask for the usage
    // text.
    const auto parsed = ParseArguments({ "-p", "1", "--", "-x.avi", "--help" });
    ASSERT_TRUE(parsed.request) << parsed.error;
    EXPECT_EQ(parsed.request->sources, (std::vector<std::string> { "-x.avi", "--help" }));
    // The line break, the six spaces before and the two after tie the match to an entry for "--"
    // alone; a plain search for "--" would be met by any long option.
    EXPECT_NE(UsageText().find("\n      --  "), std::string::npos) << UsageText();
}

// Fields count from the right, seconds last: "1:30" is 60 + 30 = 90 seconds, and "01:00:00.250" is
// 3600.25 seconds. A sign or a fourth field is refused.
TEST(CliArguments, Times)
{
    EXPECT_EQ(ParseTimeUs("90"), 90'000'000);
    EXPECT_EQ(ParseTimeUs("1:30"), 90'000'000);
    EXPECT_EQ(ParseTimeUs("01:00:00.250"), 3'600'250'000);
    EXPECT_FALSE(ParseTimeUs("-1"));
    EXPECT_FALSE(ParseTimeUs("1:2:3:4"));
}

} // namespace

namespace {

TEST(CliArguments, EffectsByTabNameAndRegion)
{
    const auto parsed = ParseArguments({ "-p", "0", "--effect", "Brightness=60", "--effect", "Old Film=10", "--effect",
        "red=-255", "--effect-region", "10,20,110,70", "a.avi" });
    ASSERT_TRUE(parsed.request) << parsed.error;
    EXPECT_EQ(parsed.request->effects.Brightness, 60);
    EXPECT_EQ(parsed.request->effects.OldFilm, 10);
    // Given as "red", so the effect's name is matched without regard to case. Ranges differ by
    // effect: -255 is accepted here, while Mosaic refuses -1 below.
    EXPECT_EQ(parsed.request->effects.Red, -255);
    EXPECT_EQ(parsed.request->effectRegion, (tessaly::tools::PixelRect { 10, 20, 110, 70 }));

    // In turn: a misspelt name, a value above the range, one below it, a missing value, and one
    // that is not a number.
    for (const char* bad : { "Brightnes=3", "Blur=11", "Mosaic=-1", "Noise", "Old Film=x" })
        EXPECT_FALSE(ParseArguments({ "-p", "0", "--effect", bad, "a.avi" }).request) << bad;
    // "10,0,5,5" has four numbers but is refused, as its third, 5, is below its first, 10: the
    // numbers are opposite corners, not a position and a size.
    for (const char* bad : { "0,0,10", "10,0,5,5", "0,0,10,10,1", "-1,0,10,10" })
        EXPECT_FALSE(ParseArguments({ "-p", "0", "--effect-region", bad, "a.avi" }).request) << bad;
}

} // namespace

namespace {

// Every way of giving a value reads the same; the forms that cannot mean
// anything are refused with the option named.
TEST(CliArguments, ValueForms)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string profile;
        std::string output;
        int batch;
    };
    // The first three rows say the same in the separate, "=" and attached short forms. Only the
    // first "=" of a long option divides it, so "--output=x=y" gives "x=y". Rows without a batch
    // option expect index 0.
    const Case cases[] = {
        { { "--profile", "0", "--output", "out", "--batch", "2", "a.avi" }, "0", "out", 2 },
        { { "--profile=0", "--output=out", "--batch=2", "a.avi" }, "0", "out", 2 },
        { { "-p0", "-oout", "-b2", "a.avi" }, "0", "out", 2 },
        { { "-p", "MP4 Video (H.264)", "-o", "a=b/", "a.avi" }, "MP4 Video (H.264)", "a=b/", 0 },
        { { "--profile=MP4 Video (H.264)", "--output=x=y", "a.avi" }, "MP4 Video (H.264)", "x=y", 0 },
    };
    for (const Case& c : cases) {
        const auto parsed = ParseArguments(c.arguments);
        ASSERT_TRUE(parsed.request) << parsed.error;
        EXPECT_EQ(parsed.request->profile, c.profile);
        EXPECT_EQ(parsed.request->output, c.output);
        EXPECT_TRUE(parsed.request->outputGiven);
        EXPECT_EQ(parsed.request->batchCountIndex, c.batch);
    }
    struct Bad {
        std::vector<std::string> arguments;
        // A part of the expected message, not all of it; the check searches for it within the
        // error.
        const char* said;
    };
    // Each text names the option or the choices at fault, so a refusal for another reason does not
    // pass. "--output=" counts as a missing value, not as an empty folder name.
    const Bad bad[] = {
        { { "-p0", "--dry-run=yes", "a.avi" }, "--dry-run takes no value" },
        { { "-p0", "--aspect", "5:4", "a.avi" }, "aspect: \"5:4\" is not a value the panel offers (Auto, 4:3" },
        { { "-p0", "--vbr=Fast", "a.avi" }, "(Highest, Medium, Lowest)" },
        { { "-p0", "--progress", "dots", "a.avi" }, "auto, bar, lines or json" },
        { { "-p0", "--name-pattern", "a/{name}", "a.avi" }, "without \"/\"" },
        { { "--list-values", "--wobble" }, "no option --wobble" },
        { { "-p0", "--json", "a.avi" }, "--json goes with --info or --list-profiles" },
        { { "-p0", "--output=", "a.avi" }, "--output needs a folder or file name" },
        { { "-p0", "-x", "a.avi" }, "unknown option -x" },
    };
    for (const Bad& c : bad) {
        const auto parsed = ParseArguments(c.arguments);
        EXPECT_FALSE(parsed.request) << c.said;
        EXPECT_NE(parsed.error.find(c.said), std::string::npos) << parsed.error;
    }
}

TEST(CliArguments, ActionsAndModes)
{
    EXPECT_EQ(ParseArguments({ "--version" }).request->action, CliAction::Version);
    EXPECT_EQ(ParseArguments({ "-V" }).request->action, CliAction::Version);
    EXPECT_EQ(ParseArguments({ "--list-options" }).request->action, CliAction::ListOptions);
    const auto listing = ParseArguments({ "--list-profiles", "--json" });
    ASSERT_TRUE(listing.request) << listing.error;
    EXPECT_TRUE(listing.request->json);
    // The word after --list-values is taken as its value although it begins with dashes, and no
    // source file is needed for this action.
    const auto values = ParseArguments({ "--list-values", "--video-bitrate", "-p", "3" });
    ASSERT_TRUE(values.request) << values.error;
    EXPECT_EQ(values.request->action, CliAction::ListValues);
    EXPECT_EQ(values.request->listValuesOf, "--video-bitrate");
    const auto convert = ParseArguments(
        { "-p0", "--progress=json", "--overwrite", "--name-pattern", "{name}-{profile}.{ext}", "a.avi" });
    ASSERT_TRUE(convert.request) << convert.error;
    EXPECT_EQ(convert.request->progress, ProgressMode::Json);
    EXPECT_EQ(convert.request->overwrite, OverwriteMode::Overwrite);
    EXPECT_EQ(convert.request->namePattern, "{name}-{profile}.{ext}");
    EXPECT_EQ(ParseArguments({ "-p0", "--no-overwrite", "a.avi" }).request->overwrite, OverwriteMode::Refuse);
    // With neither switch the mode is NewName, so an existing file is neither replaced nor a
    // reason to refuse.
    EXPECT_EQ(ParseArguments({ "-p0", "a.avi" }).request->overwrite, OverwriteMode::NewName);
}

// The help tells every option of the table and the values of the boxes
// with fixed entries; the lines fit 80 columns.
TEST(CliArguments, HelpListsEveryOptionAndItsValues)
{
    const std::string usage = UsageText();
    for (const CliOption& option : CliOptions())
        EXPECT_NE(usage.find(std::string(option.longName)), std::string::npos) << option.longName;
    EXPECT_NE(usage.find("values: Auto, 4:3, 16:9, 37:20, 47:20"), std::string::npos) << usage;
    EXPECT_NE(usage.find("values: Keep original, Disable"), std::string::npos) << usage;
    EXPECT_NE(usage.find("2 bad arguments"), std::string::npos) << usage;
    std::istringstream lines(usage);
    // size() counts bytes, so a character outside ASCII in the help would use up more than one of
    // the 80.
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(line.size(), 80u) << line;
}

TEST(CliArguments, TracksSubtitlesAndDate)
{
    // An empty list means all tracks, while nullopt means the text was refused. Numbers start at
    // 1, so "first" is { 1 } and "0" is refused; "3,1" keeps its order rather than being sorted.
    const struct {
        const char* text;
        std::optional<std::vector<std::int32_t>> tracks;
    } cases[] = {
        { "all", std::vector<std::int32_t> {} },
        { "first", std::vector<std::int32_t> { 1 } },
        { "2", std::vector<std::int32_t> { 2 } },
        { "3,1", std::vector<std::int32_t> { 3, 1 } },
        { "0", std::nullopt },
        { "1,", std::nullopt },
        { "one", std::nullopt },
        { "-1", std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(tessaly::cli::ParseAudioTracks(c.text), c.tracks) << c.text;

    // --subtitle-file may be repeated and adds to the list each time, whereas --burn-subtitles
    // takes no value and sets the panel's subtitle text to "Burn in".
    const auto parsed = tessaly::cli::ParseArguments({ "-p", "0", "--audio-tracks", "2,1", "--subtitle-file", "a.srt",
        "--subtitle-file", "b.vtt", "--burn-subtitles", "--keep-date", "film.mkv" });
    ASSERT_TRUE(parsed.request) << parsed.error;
    EXPECT_EQ(parsed.request->audioTracks, (std::vector<std::int32_t> { 2, 1 }));
    EXPECT_EQ(parsed.request->subtitleFiles, (std::vector<std::string> { "a.srt", "b.vtt" }));
    EXPECT_EQ(parsed.request->panel.subtitle, "Burn in");
    EXPECT_TRUE(parsed.request->keepDate);
    // A text that ParseAudioTracks refuses must fail the whole command line, not fall back to a
    // default choice of tracks.
    EXPECT_FALSE(tessaly::cli::ParseArguments({ "-p", "0", "--audio-tracks", "x", "film.mkv" }).request);
}

} // namespace
