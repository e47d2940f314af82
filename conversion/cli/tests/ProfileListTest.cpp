// What --list-profiles tells of a profile: its category by name, the
// container, the codecs the builder would use and the picture size.

#include "ProfileList.h"
#include "TestProfile.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using namespace tessaly::cli;

// Builds three profiles for the ways a row can look: a fixed picture size, the source's size and
// sound alone. The test turns them into rows once, then checks the plain table, the aligned table
// and the JSON made from those same rows.
std::vector<TFormat> Catalog()
{
    TFormat video = tessaly::testing::TestProfile(".mp4")
                        .Name("Phone video")
                        .Category(7)
                        .Size(640, 360)
                        .VideoEncoders("", "H264")
                        .AudioEncoders("AAC,MP3", "Smart Fit");
    TFormat keeps = video;
    keeps.Name = "Same size";
    // A width and height of -1 keep the source's size, shown as "source" in the table.
    keeps.Width = -1;
    keeps.Height = -1;
    keeps.VideoEncoder = "";
    keeps.VideoEnclist = "Smart Fit";
    TFormat audio = tessaly::testing::TestProfile(".mp3").Name("Music").Category(2).AudioEncoders("", "MP3");
    return { video, keeps, audio };
}

TEST(ProfileList, RowsTableAndJson)
{
    const auto rows = SummariseProfiles(Catalog());
    const std::string table = ProfileTable(rows, false);
    // Fields are split by tabs. The list "AAC,MP3" shows its first entry, and "Smart Fit" with no
    // named video encoder shows as auto. The sound profile keeps its empty video and size fields,
    // so the columns stay in place.
    EXPECT_EQ(table,
        "0\tSamsung\tPhone video\tmp4\tH264\tAAC\t640x360\n"
        "1\tSamsung\tSame size\tmp4\tauto\tAAC\tsource\n"
        "2\tAudio\tMusic\tmp3\t\tMP3\t\n");

    // On a terminal: a heading and columns that line up.
    const std::string aligned = ProfileTable(rows, true);
    EXPECT_TRUE(aligned.starts_with("#  Category  Name         Container  Video  Audio  Size\n")) << aligned;
    // The empty video cell is padded with spaces, but nothing trails after the last filled cell.
    EXPECT_NE(aligned.find("\n2  Audio     Music        mp3               MP3\n"), std::string::npos) << aligned;

    const auto list = nlohmann::json::parse(ProfileListJson(rows));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]["width"], 640);
    EXPECT_EQ(list[0]["category_id"], 7);
    EXPECT_TRUE(list[1]["width"].is_null());
    EXPECT_EQ(list[1]["source_size"], true);
    EXPECT_TRUE(list[2]["video_codec"].is_null());
    // Tells a profile without picture from one that keeps the source's size.
    EXPECT_EQ(list[2]["source_size"], false);
}

} // namespace
