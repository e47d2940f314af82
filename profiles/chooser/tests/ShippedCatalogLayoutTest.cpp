// Every picture of every page of the shipped catalog lies on the canvas and
// answers the pointer, and the hovered picture's name is written clear of
// the pictures.

#include "ChooserFixture.h"

#include "ProfileCatalog.h"

#include <numeric>

namespace {

using namespace chooser_test;
namespace chooser = tessaly::chooser;

// Puts the shipped catalog and pictures in place of the base fixture's synthetic ones before
// anything is built, then leaves the chooser open.
class ShippedCatalogTest : public ChooserTest {
protected:
    void SetUp() override
    {
        // TESSALY_PROGRAM_DIR must name the program folder.
        const fs::path program = std::getenv("TESSALY_PROGRAM_DIR");
        tessaly::profiles::CatalogResult loaded = tessaly::profiles::LoadCatalog(program / "format.dat");
        // A fatal failure in SetUp keeps the test body from running, so no test meets a chooser
        // that was never built.
        ASSERT_TRUE(loaded.ok()) << loaded.error.describe();
        catalog = std::move(loaded.profiles);
        // The shipped pictures: their sizes place the pictures.
        fs::create_directory_symlink(program / "pictures", folder / "pictures");
        // The fullest recent page.
        std::vector<int> recent(16);
        // Profiles 0 to 15 fill all sixteen slots without a hole, which needs a catalog of at
        // least sixteen.
        std::iota(recent.begin(), recent.end(), 0);
        WriteRecent(recent, 0);
        Build();
        Open();
    }

    // Leaves the pictures at rest in their home rectangles, since a page that is newly selected
    // starts folded.
    void ShowPage(int page)
    {
        ClickTab(page);
        Settle();
    }

    const TSpriteList& Page(int page) const { return chooser->Pages[static_cast<std::size_t>(page)].Engine->List(); }

    static QRect HomeOf(const TPlayer& sprite) { return QRect(sprite.X, sprite.Y, sprite.W, sprite.H); }
    // The largest area a picture covers, reached while the pointer is over it.
    static QRect EnlargedOf(const TPlayer& sprite)
    {
        constexpr int grow = TPlayer::kHoverGrowth;
        return HomeOf(sprite).adjusted(-grow, -grow, grow, grow);
    }
};

TEST_F(ShippedCatalogTest, EveryPictureOfEveryPageLiesOnTheCanvasAndAnswersThePointer)
{
    const QRect canvas = chooser->Menu_Canvas.rect();
    // In front of :: only namespaces and types are looked up, so chooser::kPageCount finds the
    // namespace alias, while chooser-> is the fixture's member.
    for (int page = 0; page < chooser::kPageCount; ++page) {
        ShowPage(page);
        const TSpriteList& sprites = Page(page);
        for (int i = 0; i < sprites.Count(); ++i) {
            const TPlayer& sprite = sprites[i];
            const std::string where
                = std::string(chooser::kPageTitles[static_cast<std::size_t>(page)]) + ": " + sprite.Name.toStdString();
            EXPECT_TRUE(canvas.contains(HomeOf(sprite))) << where;
            const QRect enlarged = EnlargedOf(sprite);
            EXPECT_TRUE(canvas.contains(enlarged)) << where;
            EXPECT_GE(enlarged.top(), chooser::kTabHeight) << where << " reaches into the tabs";
            // QRect's bottom is the last row inside it, so the name's first row must be strictly
            // greater.
            EXPECT_LT(enlarged.bottom(), chooser::kHoveredNameY) << where << " reaches the name's line";

            SendMouse(chooser->Menu_Canvas, QEvent::MouseMove, HomeOf(sprite).center());
            // Counting over the whole page shows that the picture hovered before has been released
            // and that no neighbour answers at the same point.
            int hovered = 0;
            for (int j = 0; j < sprites.Count(); ++j)
                hovered += sprites[j].Hovered ? 1 : 0;
            EXPECT_TRUE(sprite.Hovered) << where;
            EXPECT_EQ(hovered, 1) << where;
        }
    }
}

TEST_F(ShippedCatalogTest, TheNameOfAThirdRowPictureIsWrittenUnderThePictures)
{
    ShowPage(kApplePage);
    const TSpriteList& sprites = Page(kApplePage);
    // Two full rows hold 16 pictures, so with more than that the last one is in the third row, the
    // nearest to the name.
    ASSERT_GT(sprites.Count(), 16) << "the page that needs a third row";
    const TPlayer& last = sprites[sprites.Count() - 1];

    // This point is below the tabs and right of the last column, which ends at 763, so no picture
    // is hovered in the image used for comparison.
    SendMouse(chooser->Menu_Canvas, QEvent::MouseMove, QPoint(770, 36));
    Settle();
    const QImage plain = chooser->ChooserBitmap.copy();
    SendMouse(chooser->Menu_Canvas, QEvent::MouseMove, HomeOf(last).center());
    // Growing under the pointer takes a tick, so the image is taken once the picture has its full
    // size.
    Settle();
    const QImage hovered = chooser->ChooserBitmap;
    ASSERT_EQ(hovered.size(), plain.size());

    // Only the enlarged picture and the name strip change.
    const QRect enlarged = EnlargedOf(last);
    const QRect nameStrip(
        0, chooser::kCanvasHeight - chooser::kNameStripHeight, chooser::kCanvasWidth, chooser::kNameStripHeight);
    // A changed pixel outside the enlarged picture counts as part of the name inside the strip and
    // as stray anywhere else.
    int namePixels = 0;
    int strayPixels = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) == hovered.pixel(x, y) || enlarged.contains(x, y))
                continue;
            ++(nameStrip.contains(x, y) ? namePixels : strayPixels);
        }
    }
    // The first check shows that the name was drawn in its strip, the second that hovering painted
    // nowhere else.
    EXPECT_GT(namePixels, 0);
    EXPECT_EQ(strayPixels, 0);
}

} // namespace
