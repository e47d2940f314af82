// Scratch lines, the overlay frame and its resize, and the composite as a
// whole against the plain formulas.

#include "BandPool.h"
#include "BilinearResize.h"
#include "EffectTestSupport.h"
#include "FakeOverlayDecoder.h"
#include "OldFilmComposite.h"
#include "OldFilmLines.h"
#include "ReferenceEffects.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tessaly::tools {
namespace {

using testing::Channel;
using testing::FakeOverlayDecoder;
using testing::GreyRows;
using testing::RandomPicture;
using testing::ScriptedRandom;

// The black columns of a picture that was white before.
std::vector<int> BlackColumns(const Bitmap24& picture)
{
    // A column counts only when all three channels are 0 in every row, so a line that stops short
    // of the full height is reported as missing.
    std::vector<int> columns;
    for (int x = 0; x < picture.width(); ++x) {
        bool black = true;
        for (int r = 0; r < picture.height(); ++r)
            for (int c = 0; c < 3; ++c)
                black = black && Channel(picture, x, r, c) == 0;
        if (black)
            columns.push_back(x);
    }
    return columns;
}

TEST(OldFilmLineTest, NewLinesFromThreeDraws)
{
    struct Case {
        int life, drift, column;
        TOLDLine expected;
    };
    // The life is the first draw plus 10, the drift is (second draw - 5) / 5 and the column is the
    // third draw: 89, 9, 639 give life 99, drift 0.8 and X 639. ScriptedRandom also checks each
    // value against the range asked for, so these high draws fail if a range is too small.
    const Case cases[] = {
        { 0, 0, 0, { .X = 0, .Drift = -1.0, .Life = 10, .Color = 0, .Dead = false } },
        { 89, 9, 639, { .X = 639, .Drift = 0.8, .Life = 99, .Color = 0, .Dead = false } },
        { 40, 5, 17, { .X = 17, .Drift = 0.0, .Life = 50, .Color = 0, .Dead = false } },
    };
    for (const Case& c : cases) {
        ScriptedRandom random { c.life, c.drift, c.column };
        EXPECT_EQ(MakeOldFilmLine(640, random), c.expected) << c.life << " " << c.drift << " " << c.column;
        EXPECT_EQ(random.left(), 0U);
    }
}

TEST(OldFilmLineTest, DrawsTheRoundedColumnThenDriftsAndAges)
{
    struct Case {
        double x;
        std::optional<int> column;
    };
    // Halves go to the even column, so 2.5 is drawn at 2 but 3.5 at 4. The column is rounded
    // before it is checked against the picture: -0.4 still lands on column 0, while -0.6 becomes
    // -1 and 4.6 becomes 5, both outside a width of 5.
    const Case cases[] = { { 2.0, 2 }, { 2.5, 2 }, { 3.5, 4 }, { -0.4, 0 }, { -0.6, std::nullopt }, { 4.5, 4 },
        { 4.6, std::nullopt }, { 1.7, 2 } };
    for (const Case& c : cases) {
        Bitmap24 picture = GreyRows(5, { 255, 255, 255 });
        TOLDLine line { .X = c.x, .Drift = -0.4, .Life = 2, .Color = 0, .Dead = false };
        line.Draw(picture);
        EXPECT_EQ(BlackColumns(picture), c.column ? std::vector<int> { *c.column } : std::vector<int> {}) << c.x;
        EXPECT_DOUBLE_EQ(line.X, c.x - 0.4);
        EXPECT_EQ(line.Life, 1);
        EXPECT_FALSE(line.Dead);
        // A line outside the picture must move and age as well, or it would never be replaced.
        // Life 2 went to 1 in the first call and reaches 0 here, which marks the line dead.
        line.Draw(picture);
        EXPECT_TRUE(line.Dead);
    }
}

TEST(OldFilmLineTest, LineWithLifeTenIsDrawnOnTenFramesThenReplaced)
{
    OldFilmLineList lines;
    lines.Append(TOLDLine { .X = 3, .Drift = 0, .Life = 10, .Color = 0, .Dead = false });
    ScriptedRandom random { 0, 5, 6 }; // the replacement: life 10, no drift, column 6
    for (int frame = 1; frame <= 10; ++frame) {
        Bitmap24 picture = GreyRows(8, { 255, 255 });
        DrawOldFilmLines(lines, picture, random);
        EXPECT_EQ(BlackColumns(picture), std::vector<int> { 3 }) << "frame " << frame;
        ASSERT_EQ(lines.size(), 1U);
        // The replacement is made at the end of the tenth frame, after the old line was drawn:
        // column 3 is black in that picture while the list already holds X 6. One frame earlier or
        // later would show in one of the two checks.
        EXPECT_EQ(lines[0].X, frame == 10 ? 6.0 : 3.0) << "frame " << frame;
    }
    EXPECT_EQ(random.left(), 0U);
    Bitmap24 picture = GreyRows(8, { 255 });
    DrawOldFilmLines(lines, picture, random);
    EXPECT_EQ(BlackColumns(picture), std::vector<int> { 6 });
}

TEST(OldFilmLineTest, EveryLineIsDrawnOnceAndReplacementsWaitForTheNextFrame)
{
    OldFilmLineList lines;
    lines.Append(TOLDLine { .X = 1, .Drift = 1, .Life = 5, .Color = 0, .Dead = false });
    lines.Append(TOLDLine { .X = 3, .Drift = 0, .Life = 1, .Color = 0, .Dead = false });
    lines.Append(TOLDLine { .X = 5, .Drift = 0, .Life = 1, .Color = 0, .Dead = false });
    // Two lines die in this call and take three draws each, in list order: 20, 5, 8 make life 30,
    // no drift, column 8, and 20, 5, 9 the same at column 9. Columns 8 and 9 must stay white in
    // this picture. The first line lives on and only drifts from 1 to 2.
    ScriptedRandom random { 20, 5, 8, 20, 5, 9 };
    Bitmap24 picture = GreyRows(10, { 255 });
    DrawOldFilmLines(lines, picture, random);
    EXPECT_EQ(BlackColumns(picture), (std::vector<int> { 1, 3, 5 }));
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0].X, 2.0);
    EXPECT_EQ(lines[1].X, 8.0);
    EXPECT_EQ(lines[2].X, 9.0);
    EXPECT_EQ(lines[1].Life, 30);
}

TEST(OldFilmLineTest, RebuildKeepsOneLinePerFiveSteps)
{
    const std::pair<int, std::size_t> cases[] = { { 0, 1 }, { 1, 1 }, { 4, 1 }, { 5, 2 }, { 29, 6 }, { 30, 7 } };
    for (const auto& [oldFilm, count] : cases) {
        OldFilmLineList lines;
        // The list starts with a line in it, so a rebuild that added to the old lines would end up
        // one too long. The count is oldFilm / 5 + 1 in whole numbers: 29 gives 6, 30 gives 7.
        lines.Append(TOLDLine {});
        FastRandom random(3);
        RebuildOldFilmLines(lines, oldFilm, 200, random);
        ASSERT_EQ(lines.size(), count) << oldFilm;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_GE(lines[i].Life, 10);
            EXPECT_LT(lines[i].X, 200.0);
        }
    }
}

Bitmap24 GreyPicture(int width, int height, int grey)
{
    Bitmap24 picture(width, height);
    for (int r = 0; r < height; ++r)
        for (int i = 0; i < width * 3; ++i)
            picture.storageRow(r)[i] = static_cast<std::uint8_t>(grey);
    return picture;
}

std::vector<Bitmap24> NumberedFrames(int count)
{
    std::vector<Bitmap24> frames;
    for (int i = 0; i < count; ++i)
        frames.push_back(GreyPicture(4, 3, i));
    return frames;
}

TEST(OverlayFrameTest, SkipsOneFrameAndTakesTheNext)
{
    FakeOverlayDecoder decoder(NumberedFrames(5));
    Bitmap24 picture;
    // Frame i is filled with grey i, so a pixel tells which frame was copied. Each call uses up
    // two frames and keeps the second: 0 and 1 give 1, then 2 and 3 give 3. The fifth frame keeps
    // the stream from running out, hence no seek.
    ASSERT_TRUE(NextOverlayFrame(decoder, {}, picture));
    EXPECT_EQ(Channel(picture, 0, 0, 0), 1);
    ASSERT_TRUE(NextOverlayFrame(decoder, {}, picture));
    EXPECT_EQ(Channel(picture, 0, 0, 0), 3);
    EXPECT_EQ(decoder.seeks, 0);
}

TEST(OverlayFrameTest, StartsAgainAtTheEndOfTheStream)
{
    FakeOverlayDecoder decoder(NumberedFrames(3));
    // The decoder starts behind its last frame. The first attempt fails, the pump runs once, and
    // after the seek to the start the usual skip applies again, so the picture is frame 1 and not
    // frame 0.
    decoder.SkipTo(3);
    int pumps = 0;
    Bitmap24 picture;
    ASSERT_TRUE(NextOverlayFrame(
        decoder, [&] { ++pumps; }, picture));
    EXPECT_EQ(Channel(picture, 0, 0, 0), 1);
    EXPECT_EQ(decoder.seeks, 1);
    EXPECT_EQ(pumps, 1);
}

TEST(OverlayFrameTest, GivesUpOnAnOverlayWithoutFrames)
{
    FakeOverlayDecoder decoder({});
    int pumps = 0;
    Bitmap24 picture;
    EXPECT_FALSE(NextOverlayFrame(
        decoder, [&] { ++pumps; }, picture));
    // The pump runs between attempts, not after the last one, and each attempt tries two decodes
    // even when the first fails. The limit is what ends the loop for an overlay that never gives a
    // frame.
    EXPECT_EQ(pumps, kOverlayFrameAttempts - 1);
    EXPECT_EQ(decoder.decodes, 2 * kOverlayFrameAttempts);
}

Bitmap24 Resized(const Bitmap24& source, int width, int height)
{
    Bitmap24 resized(width, height);
    const BilinearResize resize(source, width, height);
    for (int row = 0; row < height; ++row)
        resize.Row(row, resized.storageRow(row));
    return resized;
}

TEST(BilinearResizeTest, WorkedByHand)
{
    // Storage rows of a 2 x 2 grey source: bottom (0, 200), top (100, 50).
    Bitmap24 source = GreyRows(2, { 0, 100 });
    for (int c = 0; c < 3; ++c) {
        source.storageRow(0)[3 + c] = 200;
        source.storageRow(1)[3 + c] = 50;
    }
    // step 21845 both ways; e.g. (1, 0): (43691 * 0 + 21845 * 200 + 1 * 100) >> 16 = 66.
    const Bitmap24 resized = Resized(source, 3, 3);
    // Target pixels lie at 0, 1/3 and 2/3 of the way, so the last one never reaches the far source
    // pixel: 200 * 2/3 gives 133. The middle one mixes all four: 200 * 2/9 + 100 * 2/9 + 50 * 1/9
    // = 72.2, cut to 72.
    const int expected[3][3] = { { 0, 66, 133 }, { 33, 72, 111 }, { 66, 77, 88 } };
    for (int r = 0; r < 3; ++r)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(Channel(resized, x, r, 1), expected[r][x]) << x << "," << r;
}

TEST(BilinearResizeTest, OneRowSourceUsesItsRowTwice)
{
    Bitmap24 source = GreyRows(3, { 0 });
    for (int c = 0; c < 3; ++c) {
        source.storageRow(0)[3 + c] = 255;
        source.storageRow(0)[6 + c] = 90;
    }
    const Bitmap24 resized = Resized(source, 5, 2);
    // The step is 2 * 65536 / 5 = 26214, rounded down, which puts column 1 just short of 0.4:
    // 26214 * 255 >> 16 = 101, where exact arithmetic would give 102. Column 3 lies between the
    // last two pixels: 255 * 0.8 + 90 * 0.2 = 222.
    const int expected[] = { 0, 101, 203, 222, 156 };
    for (int r = 0; r < 2; ++r)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(Channel(resized, x, r, 0), expected[x]) << x << "," << r;
}

TEST(BilinearResizeTest, MatchesThePlainFormulas)
{
    const std::pair<int, int> sources[] = { { 2, 2 }, { 7, 5 }, { 64, 36 }, { 2, 9 } };
    const std::pair<int, int> targets[] = { { 1, 1 }, { 3, 2 }, { 13, 11 }, { 100, 57 }, { 5, 1 } };
    std::uint32_t seed = 100;
    for (const auto& [sw, sh] : sources) {
        const Bitmap24 source = RandomPicture(sw, sh, seed++);
        for (const auto& [tw, th] : targets)
            ASSERT_EQ(Resized(source, tw, th), reference::Resize(source, tw, th))
                << sw << "x" << sh << " -> " << tw << "x" << th;
    }
}

TEST(BilinearResizeTest, OnePixelWideSourceStaysInside)
{
    Bitmap24 source = GreyRows(1, { 10, 250 });
    const Bitmap24 resized = Resized(source, 4, 2);
    // The source has no pixel to the right to blend with, so the rightmost target pixel must keep
    // the column's own grey.
    EXPECT_EQ(Channel(resized, 3, 0, 0), 10);
    EXPECT_EQ(Channel(resized, 3, 1, 0), 130); // half way: (32768 * 10 + 32769 * 250) >> 16
}

// The multiply takes the source rows apart once for the target rows that
// share them: it must still give Row()'s bytes multiplied on, whether the
// overlay is made larger or smaller, has one row or one column, and on any
// number of threads.
TEST(BilinearResizeTest, MultiplyOnAPictureUsesTheResizedRows)
{
    const std::pair<int, int> sources[] = { { 1, 1 }, { 1, 4 }, { 6, 1 }, { 40, 30 }, { 64, 36 } };
    const std::pair<int, int> targets[] = { { 1, 1 }, { 5, 1 }, { 13, 11 }, { 100, 57 }, { 20, 9 } };
    BandPool pool(3);
    std::uint32_t seed = 700;
    for (const auto& [sw, sh] : sources) {
        const Bitmap24 overlay = RandomPicture(sw, sh, seed++);
        for (const auto& [tw, th] : targets) {
            const Bitmap24 picture = RandomPicture(tw, th, seed++);
            Bitmap24 expected = picture;
            const Bitmap24 resized = Resized(overlay, tw, th);
            for (int row = 0; row < th; ++row) {
                for (int i = 0; i < tw * 3; ++i) {
                    std::uint8_t& byte = expected.storageRow(row)[i];
                    // The shift divides by 256, not 255, so even a white overlay darkens slightly:
                    // 255 * 255 >> 8 = 254. Bytes past tw * 3 keep the picture's values.
                    byte = static_cast<std::uint8_t>((byte * resized.storageRow(row)[i]) >> 8);
                }
            }
            for (BandPool* threads : { static_cast<BandPool*>(nullptr), &pool }) {
                Bitmap24 multiplied = picture;
                MultiplyByOverlay(multiplied, overlay, threads);
                ASSERT_EQ(multiplied, expected)
                    << sw << "x" << sh << " onto " << tw << "x" << th << (threads ? " in bands" : "");
            }
        }
    }
}

TEST(OldFilmCompositeTest, MatchesThePlainFormulas)
{
    const std::pair<int, int> sizes[] = { { 1, 1 }, { 6, 5 }, { 31, 17 }, { 80, 45 } };
    std::uint32_t seed = 500;
    for (const auto& [width, height] : sizes) {
        FakeOverlayDecoder decoder({ RandomPicture(40, 30, seed), RandomPicture(40, 30, seed + 1) });
        Bitmap24 picture = RandomPicture(width, height, seed + 2);
        seed += 3;
        OldFilmLineList lines;
        FastRandom lineRandom(seed);
        RebuildOldFilmLines(lines, 30, width, lineRandom);
        // This line dies in the frame under test, so the replacement's draws are part of the
        // comparison. Drawing them at another point than the plain formulas do would shift the
        // random numbers that follow.
        lines[0].Life = 1;

        Bitmap24 expected = picture;
        OldFilmLineList expectedLines = lines;
        FastRandom expectedRandom(9);
        // The composite skips the decoder's first picture, so the reference gets the second. The
        // seed has moved on by 3 by now: starting from 500 the frames are 500 and 501, and 503 - 2
        // is 501.
        reference::OldFilm(expected, expectedLines, RandomPicture(40, 30, seed - 2), expectedRandom);

        FastRandom random(9);
        OldFilmComposite(picture, lines, decoder, random, {});
        ASSERT_EQ(picture, expected) << width << " x " << height;
        ASSERT_EQ(lines.size(), expectedLines.size());
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i], expectedLines[i]) << i;
    }
}

TEST(OldFilmCompositeTest, WithoutAnOverlayFrameNothingChanges)
{
    FakeOverlayDecoder decoder({});
    Bitmap24 picture = RandomPicture(12, 7, 1);
    const Bitmap24 before = picture;
    OldFilmLineList lines;
    lines.Append(TOLDLine { .X = 3, .Drift = 1, .Life = 4, .Color = 0, .Dead = false });
    // An empty script fails the test on any draw. Together with the unchanged X and Life this
    // holds the composite to fetching its overlay frame before it touches the lines or the
    // generator.
    ScriptedRandom random {};
    OldFilmComposite(picture, lines, decoder, random, {});
    EXPECT_EQ(picture, before);
    EXPECT_EQ(lines[0].X, 3.0);
    EXPECT_EQ(lines[0].Life, 4);
}

TEST(SpeckleTest, PutsBackOnlyBytesCoveredByTheLines)
{
    const Bitmap24 original = RandomPicture(10, 6, 2);
    Bitmap24 picture = original;
    OldFilmLineList lines;
    lines.Append(TOLDLine { .X = 2, .Drift = 0, .Life = 50, .Color = 0, .Dead = false });
    lines.Append(TOLDLine { .X = 7.4, .Drift = 0, .Life = 50, .Color = 0, .Dead = false });
    // The snapshot has to come before DrawOldFilmLines, which blackens the very bytes it keeps and
    // also moves the lines. X 2 covers bytes 6 to 8 of a row, and 7.4 rounds to column 7, bytes 21
    // to 23.
    const LineColumnsSnapshot snapshot(picture, lines);
    ScriptedRandom noRandom {};
    DrawOldFilmLines(lines, picture, noRandom);
    const Bitmap24 withLines = picture;
    FastRandom random(11);
    snapshot.Speckle(picture, random);
    int restored = 0;
    for (int r = 0; r < 6; ++r) {
        for (int i = 0; i < picture.stride(); ++i) {
            const int now = picture.storageRow(r)[i];
            if ((i >= 6 && i <= 8) || (i >= 21 && i <= 23)) {
                ASSERT_TRUE(now == 0 || now == original.storageRow(r)[i]) << r << "," << i;
                // Counts only visible changes: a byte that was 0 in the original looks the same
                // whether it was put back or not.
                restored += now != withLines.storageRow(r)[i] ? 1 : 0;
            } else {
                ASSERT_EQ(now, original.storageRow(r)[i]) << r << "," << i;
            }
        }
    }
    EXPECT_GT(restored, 0);
}

// The speckle's draws are found in pieces side by side; the words a redraw
// leaves short come after them. At 1280x720 a frame has some hundreds of
// redrawn words, at 517x203 about one: the same bytes and the same next
// draw as one at a time.
TEST(SpeckleTest, SameBytesAndNextDrawOnThreadsWithRedraws)
{
    BandPool pool(4);
    for (const auto& [width, height] : { std::pair { 1280, 720 }, { 517, 203 } }) {
        Bitmap24 original = RandomPicture(width, height, 3);
        OldFilmLineList lines;
        for (int k = 0; k < 6; ++k)
            lines.Append(TOLDLine { .X = width * (k + 1) / 7.0, .Drift = 0, .Life = 50, .Color = 0, .Dead = false });
        const LineColumnsSnapshot snapshot(original, lines);
        ScriptedRandom noRandom {};
        DrawOldFilmLines(lines, original, noRandom);
        for (const std::uint64_t seed : { 1, 2, 3 }) {
            Bitmap24 single = original;
            Bitmap24 banded = original;
            FastRandom singleRandom(seed);
            FastRandom bandedRandom(seed);
            snapshot.Speckle(single, singleRandom, nullptr);
            snapshot.Speckle(banded, bandedRandom, &pool);
            EXPECT_EQ(banded, single) << width << "x" << height << ", seed " << seed;
            EXPECT_NE(single, original);
            // Equal pictures do not show that both generators stopped at the same word, so one
            // more draw is compared. For 2^30 the redraw limit is 0, so the draw takes exactly one
            // word, and the wide range makes a chance match unlikely.
            EXPECT_EQ(bandedRandom.Random(1 << 30), singleRandom.Random(1 << 30)) << width << "x" << height;
        }
    }
}

} // namespace
} // namespace tessaly::tools
