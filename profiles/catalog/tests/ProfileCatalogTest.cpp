/*
 * Checks the catalog from raw text to sorted profiles, mostly against one fixture file. The tests
 * parse it as it is, with other line ends, or with one spot changed to provoke a given error.
 * Because results come back sorted, the indexes used here are places after sorting, not places in
 * the file. The expected ids and line numbers are tied to the fixture's content, so adding or
 * removing a line there means adjusting them. SplitLines and SortByCategory also have tests of
 * their own that need no fixture.
 */
#include "ProfileCatalog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using namespace tessaly::profiles;

// Binary mode hands over the line ends exactly as stored. If the file cannot be opened the text is
// empty, and the tests that need a good catalog fail at their check of ok().
std::string Fixture()
{
    std::ifstream in(CATALOG_FIXTURE, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Changes the first occurrence only. A pattern that is not found fails the test, since an
// unchanged text would otherwise be judged as if it had been altered. EXPECT is used because the
// ASSERT macros need a function returning void.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Expects text with plain LF ends; a CR already before an LF would be kept and add to the new line
// end.
std::string WithLineEnds(const std::string& text, const std::string& end)
{
    std::string out;
    for (char c : text)
        out += c == '\n' ? end : std::string(1, c);
    return out;
}

TEST(ProfileCatalog, FixtureComesOutGroupedByCategoryInFileOrder)
{
    const CatalogResult result = ParseCatalog(Fixture());
    ASSERT_TRUE(result.ok()) << result.error.describe();
    std::vector<int> ids;
    for (const TFormat& format : result.profiles)
        ids.push_back(format.Id);
    // The ids are not in ascending order, which shows that whole records were moved by category.
    // Five profiles make 4 the last index.
    EXPECT_EQ(ids, (std::vector<int> { 2, 4, 1, 3, 5 }));
    EXPECT_EQ(CatalogCountOf(result.profiles), 4);
}

TEST(ProfileCatalog, ReadsEveryFieldOfAFullRecord)
{
    const CatalogResult result = ParseCatalog(Fixture());
    // A failed parse returns no profiles, so the test must stop here before it indexes them.
    ASSERT_TRUE(result.ok());
    TFormat expected;
    expected.Id = 2;
    expected.Extension = ".mp4";
    expected.Extra = "";
    expected.Icon = "MP4";
    expected.categoryid = 1;
    expected.Name = "MPEG-4 Video";
    // The entity is expected undecoded, just as it stands in the file.
    expected.Description = "H.264 &amp; AAC in MP4";
    expected.Resolutions = "Smart Fit,1280*720,640*480";
    expected.FrameRates = "23.976 fps,25 fps";
    expected.VideoBitrates = "1000 kbps,2000 kbps";
    expected.AudioBitrates = "128 kbps";
    expected.SampleRates = "44100 Hz";
    expected.ChannelList = "2 Channels Stereo,6 Channels";
    expected.AudioEnclist = "aac";
    expected.VideoEnclist = "libx264,mpeg4";
    expected.Width = 1280;
    expected.Height = 720;
    expected.Video_Bitrate = 2000000;
    // Exact comparison works: 23976 / 1000.0 rounds to the same double as the literal 23.976.
    expected.Frame_Rate = 23.976;
    expected.Sample_Rate = 44100;
    expected.Audio_Bitrate = 128000;
    expected.Channels = 2;
    expected.Interpolation = 1;
    expected.ResizeStyle = 2;
    expected.Zoom = 3;
    expected.AudioEncoder = "aac";
    expected.VideoEncoder = "libx264";
    expected.Norm = 1;
    expected.Formate = 4;
    // The comparison covers all members, so Video_Quality and Fit_Size, which the reader never
    // sets, must still hold their defaults of -1 and 0.
    EXPECT_EQ(result.profiles[0], expected);
}

TEST(ProfileCatalog, OptionalLinesAbsentOrEmptyLeaveDefaults)
{
    const CatalogResult result = ParseCatalog(Fixture());
    ASSERT_TRUE(result.ok());
    const TFormat& avi = result.profiles[1]; // no optional line at all
    EXPECT_EQ(avi.AudioEnclist, "");
    EXPECT_EQ(avi.VideoEnclist, "");
    EXPECT_EQ(avi.AudioEncoder, "");
    EXPECT_EQ(avi.VideoEncoder, "");
    EXPECT_EQ(avi.Norm, 0);
    EXPECT_EQ(avi.Formate, 0);
    EXPECT_EQ(avi.Width, -1);
    EXPECT_DOUBLE_EQ(avi.Frame_Rate, 25.0);
    // The 64-bit fields take the sign-extended 32-bit value.
    EXPECT_EQ(avi.Video_Bitrate, -2147483648LL);
    // This value and the one above are the two ends of the 32-bit range, the furthest that Integer
    // accepts.
    EXPECT_EQ(avi.Sample_Rate, 2147483647LL);

    const TFormat& mp3 = result.profiles[2]; // audio list and encoder only
    EXPECT_EQ(mp3.AudioEnclist, "libmp3lame");
    EXPECT_EQ(mp3.VideoEnclist, "");
    EXPECT_EQ(mp3.AudioEncoder, "libmp3lame");
    EXPECT_EQ(mp3.VideoEncoder, "");
    EXPECT_EQ(mp3.Width, 0);

    const TFormat& wav = result.profiles[3]; // every empty-element form
    EXPECT_EQ(wav.Description, "");
    EXPECT_EQ(wav.AudioEnclist, "");
    EXPECT_EQ(wav.VideoEnclist, "");
    EXPECT_EQ(wav.AudioEncoder, "");
    EXPECT_EQ(wav.Channels, -1);

    // With Norm absent, its rule must leave the line alone so that the rule for Formate can still
    // take it.
    const TFormat& vob = result.profiles[4]; // variant without norm
    EXPECT_EQ(vob.VideoEnclist, "mpeg2video");
    EXPECT_EQ(vob.Norm, 0);
    EXPECT_EQ(vob.Formate, 2);
}

TEST(ProfileCatalog, AnyLineEndGivesTheSameCatalog)
{
    const CatalogResult lf = ParseCatalog(Fixture());
    for (const char* end : { "\r\n", "\r" }) {
        const CatalogResult other = ParseCatalog(WithLineEnds(Fixture(), end));
        ASSERT_TRUE(other.ok()) << other.error.describe();
        // Whole profiles are compared, so a stray CR left in any text field would show up.
        EXPECT_EQ(other.profiles, lf.profiles);
    }
}

TEST(ProfileCatalog, LinesEndAtEachKindOfLineEnd)
{
    using Lines = std::vector<std::string_view>;
    // Each case pairs a text with its expected lines. In the one made of LF, CR LF and CR, three
    // line ends give three empty lines, and no fourth follows the last.
    const struct {
        std::string_view text;
        Lines lines;
    } cases[] = {
        { "", {} },
        { "a", { "a" } },
        { "a\nb\n", { "a", "b" } },
        { "a\r\nb", { "a", "b" } },
        { "a\rb\r", { "a", "b" } },
        // Mixed ends, empty lines, a lone CR before a CRLF.
        { "a\r\r\nb\n\nc\rd\r\n", { "a", "", "b", "", "c", "d" } },
        { "\n\r\n\r", { "", "", "" } },
        // A CR far before the next LF ends its own line.
        { "a\rbb\rccc\ndd", { "a", "bb", "ccc", "dd" } },
    };
    // PrintToString writes the control characters as escapes, so a failing case can be recognised.
    for (const auto& each : cases)
        EXPECT_EQ(SplitLines(each.text), each.lines) << testing::PrintToString(std::string(each.text));
}

TEST(ProfileCatalog, MalformedFilesSayWhereAndWhat)
{
    const std::string good = Fixture();
    struct Case {
        const char* what;
        std::string text;
        int line;
        const char* expected;
    };
    // The line is the 1-based one where the reader stopped, and expected is a part of the message.
    // The empty file gives 2, as reading starts at index 1 even when there are no lines. With the
    // empty Norm element, the first closing skip uses up that line, the record ends one line
    // early, and its last closing line is then refused as an opening line.
    const Case cases[] = {
        { "no </Product>", Replaced(good, "</Product>\n", ""), 136, "opening line" },
        { "text as width", Replaced(good, "<Width>1280<", "<Width>wide<"), 41, "integer for Width" },
        { "beyond 32 bits", Replaced(good, "<Height>720<", "<Height>2147483648<"), 43, "integer for Height" },
        { "four quoted values", Replaced(good, " category=\"1\">", ">"), 28, "five quoted values" },
        { "category not a number", Replaced(good, "category=\"4\"", "category=\"DVD\""), 110, "categoryid" },
        { "element without <", Replaced(good, "<Name>WAV Audio</Name>", "<Name>WAV Audio"), 59,
            "element holding Name" },
        { "empty norm takes a closing line", Replaced(good, "<VideoEncoder/>\n", "<VideoEncoder/>\n<Norm/>\n"), 86,
            "opening line" },
        { "cut inside a record", good.substr(0, good.find("<Zoom>3")), 51, "element holding Zoom" },
        { "no records", "<?xml?>\n</Product>\n", 2, "at least one profile record" },
        { "empty file", "", 2, "opening line" },
    };
    for (const Case& c : cases) {
        const CatalogResult result = ParseCatalog(c.text);
        EXPECT_EQ(result.error.kind, CatalogError::Kind::Malformed) << c.what;
        EXPECT_TRUE(result.profiles.empty()) << c.what;
        EXPECT_EQ(result.error.lineNumber, c.line) << c.what << ": " << result.error.describe();
        EXPECT_NE(result.error.describe().find(c.expected), std::string::npos)
            << c.what << ": " << result.error.describe();
    }
}

TEST(ProfileCatalog, MissingFileIsUnreadable)
{
    const CatalogResult result = LoadCatalog("/nonexistent/format.dat");
    EXPECT_EQ(result.error.kind, CatalogError::Kind::Unreadable);
    // Loading the fixture by path shows that the error above comes from the missing file and not
    // from LoadCatalog refusing everything.
    const CatalogResult fixture = LoadCatalog(CATALOG_FIXTURE);
    EXPECT_TRUE(fixture.ok()) << fixture.error.describe();
}

TEST(ProfileCatalog, SortMovesOnlyStrictlySmallerCategoriesForward)
{
    std::vector<TFormat> profiles;
    for (int category : { 14, 3, 1, 3, 0, 1, 14 }) {
        TFormat format;
        format.categoryid = category;
        // The id records the place before sorting, so the result shows whether equal categories
        // kept their order.
        format.Id = static_cast<int>(profiles.size());
        profiles.push_back(format);
    }
    SortByCategory(profiles);
    std::vector<int> ids;
    for (const TFormat& format : profiles)
        ids.push_back(format.Id);
    // Category 0 was at place 4, the 1s at 2 and 5, the 3s at 1 and 3, and the 14s at 0 and 6;
    // each pair stays in ascending order.
    EXPECT_EQ(ids, (std::vector<int> { 4, 2, 5, 1, 3, 0, 6 }));
}

} // namespace
