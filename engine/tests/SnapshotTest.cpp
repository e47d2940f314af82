// Snapshot pictures: every format read back through the decoder component,
// and the failures that must leave nothing behind.

#include "Snapshot.h"
#include "ProbeTestSupport.h"
#include "TFFDecoder.h"

#include <gtest/gtest.h>

#include "MediaFixtures.h"

#include <fstream>

namespace tessaly::engine::probe_tests {
namespace {

// Bands of a few plain colours; the odd width pads the rows. GIF is checked
// for its size only: its fixed palette has no full-strength red or green.
Bitmap24 fewColourPicture()
{
    // Bytes are in bitmap order, blue, green, red: { 0, 0, 255 } is red and { 255, 0, 0 } is blue.
    constexpr std::uint8_t kColours[][3] = {
        { 0, 0, 0 },
        { 255, 255, 255 },
        { 0, 0, 255 },
        { 0, 255, 0 },
        { 255, 0, 0 },
        { 0, 255, 255 },
    };
    // 37 pixels take 111 bytes, which is no multiple of four. A format that mishandles row padding
    // would shift the rows and fail the comparison.
    Bitmap24 picture(37, 22);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The colour changes every 7 pixels across and every 5 rows down. The sum reaches 5 +
            // 4 = 9, so it wraps: the last pixel (36, 21) takes index 9 % 6 = 3, green.
            const auto& colour = kColours[(x / 7 + y / 5) % std::size(kColours)];
            std::copy(colour, colour + 3, picture.pictureRow(y) + x * 3);
        }
    }
    return picture;
}

class Snapshot : public ::testing::Test {
protected:
    void SetUp() override { bindLinkedEngine(); }

    // Returns bare names, so expectations need not repeat the folder. Directory order is
    // unspecified, so a test with several files should compare the count and not the list.
    std::vector<std::filesystem::path> folderEntries() const
    {
        std::vector<std::filesystem::path> entries;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            entries.push_back(entry.path().filename());
        return entries;
    }

    // GoogleTest builds a new fixture object for each test, so this runs anew every time. The
    // entry counts rely on the folder starting empty.
    std::filesystem::path folder = testing::freshTestFolder("snapshots");
};

TEST_F(Snapshot, EveryFormatReadsBackAtItsSizeAndLosslessOnesPixelForPixel)
{
    struct Case {
        const char* fileName;
        bool samePixels;
    };
    // Upper-case extensions check that the format is found whatever the case. JPEG is lossy even
    // at its best quantiser, so just the size is compared.
    constexpr Case kCases[] = {
        { "shot_1.JPG", false },
        { "shot_2.jpeg", false },
        { "shot_3.bmp", true },
        { "shot_4.tga", true },
        { "shot_5.tif", true },
        { "shot_6.TIFF", true },
        { "shot_7.gif", false },
        { "shot_8.png", true },
    };
    const Bitmap24 picture = fewColourPicture();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.fileName);
        const std::filesystem::path path = folder / c.fileName;
        std::string error;
        ASSERT_TRUE(SaveSnapshot(picture, path.string(), error)) << error;

        TFFDecoder decoder;
        ASSERT_TRUE(decoder.ProbeOpen(path.string())) << decoder.ProbeLastError();
        // Decoding has to come before ProbeCopyFrame, which hands over the decoded picture.
        ASSERT_TRUE(decoder.ProbeDecodeFrame(-1)) << decoder.ProbeLastError();
        Bitmap24 readBack;
        ASSERT_TRUE(decoder.ProbeCopyFrame(readBack)) << decoder.ProbeLastError();
        EXPECT_EQ(readBack.width(), picture.width());
        EXPECT_EQ(readBack.height(), picture.height());
        if (c.samePixels) {
            EXPECT_TRUE(readBack == picture);
        }
    }
    // The file names are distinct, so eight cases must leave exactly eight entries.
    EXPECT_EQ(folderEntries().size(), std::size(kCases)) << "no temporary files left beside the pictures";
}

TEST_F(Snapshot, ReplacesAnExistingFileOfTheSameName)
{
    const std::filesystem::path path = folder / "again_1.png";
    // The temporary stream closes at the end of the statement, so the old text is on disk before
    // the save starts.
    std::ofstream(path) << "older file";
    std::string error;
    ASSERT_TRUE(SaveSnapshot(fewColourPicture(), path.string(), error)) << error;
    TFFDecoder decoder;
    // The old text is no picture, so a successful open shows that the content was replaced.
    EXPECT_TRUE(decoder.ProbeOpen(path.string())) << decoder.ProbeLastError();
}

// Links planted under the picture's name or a temporary name of it: the
// picture replaces the link, never writes through it.
TEST_F(Snapshot, LinksUnderItsNamesLeaveTheirTargetsAlone)
{
    const std::filesystem::path victim = folder / "victim.txt";
    std::ofstream(victim) << "keep me";
    const std::filesystem::path path = folder / "linked_1.png";
    std::filesystem::create_symlink(victim, path);
    std::filesystem::path part = path;
    // += appends to the name without a separator, giving "linked_1.png.part".
    part += ".part";
    std::filesystem::create_symlink(victim, part);
    std::string error;
    ASSERT_TRUE(SaveSnapshot(fewColourPicture(), path.string(), error)) << error;
    // is_symlink looks at the entry itself and does not follow it, so this tells a replaced link
    // from one that was written through.
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    TFFDecoder decoder;
    EXPECT_TRUE(decoder.ProbeOpen(path.string())) << decoder.ProbeLastError();
    std::string kept;
    std::getline(std::ifstream(victim), kept);
    EXPECT_EQ(kept, "keep me");
    // The three are victim.txt, linked_1.png and the planted linked_1.png.part.
    EXPECT_EQ(folderEntries().size(), 3u) << "no temporary file left";
}

TEST_F(Snapshot, FailuresSayWhyAndLeaveNoFile)
{
    // A plain file used as a parent folder makes the write fail even for the superuser, whom
    // permissions would not stop.
    std::ofstream(folder / "plain.txt") << "not a folder";
    struct Case {
        std::filesystem::path path;
        const char* errorPart;
    };
    // The first two fail on the extension before anything is encoded. The last two encode well and
    // fail on writing.
    const Case kCases[] = {
        { folder / "shot.xyz", "Unknown picture format" },
        { folder / "shot", "Unknown picture format" },
        { folder / "missing" / "shot.png", "Cannot write" },
        { folder / "plain.txt" / "shot.png", "Cannot write" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.path.string());
        std::string error;
        EXPECT_FALSE(SaveSnapshot(fewColourPicture(), c.path.string(), error));
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    }
    std::string error;
    // The extension is a known one, so the call gets past the format check and fails on the empty
    // picture.
    EXPECT_FALSE(SaveSnapshot(Bitmap24(), (folder / "empty.png").string(), error));
    EXPECT_FALSE(error.empty());
    // Comparing the whole list also catches a temporary file left by one of the failures above.
    EXPECT_EQ(folderEntries(), std::vector<std::filesystem::path> { "plain.txt" });
}

} // namespace
} // namespace tessaly::engine::probe_tests
