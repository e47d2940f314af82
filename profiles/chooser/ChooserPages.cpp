/*
 * Builds the chooser's pages out of the profile catalog: the fields of a tab, an engine that draws
 * on the shared image, and a captioned picture for each profile shown. The sprites hold catalog
 * indexes rather than profiles, so they stay meaningful only as long as the catalog keeps its
 * order.
 */
#include "ChooserPages.h"

#include "ScaledPicture.h"
#include "ShownProfileTexts.h"
#include "TileCaption.h"
#include "tessaly/common/AssetPaths.h"

#include <QCoreApplication>

using tessaly::chooser::SlotCursor;

ProfilePictures::ProfilePictures(std::filesystem::path programFolder)
    : programFolder_(std::move(programFolder))
{
}

QImage ProfilePictures::Load(const std::string& icon) const
{
    const std::filesystem::path file = programFolder_ / tessaly::assets::profilePicturePath(icon);
    QImage picture = tessaly::widgets::LoadScaledPicture(QString::fromStdString(file.string()));
    if (picture.isNull()) {
        picture = QImage(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
        picture.fill(QColor(222, 223, 230));
    }
    // A placeholder goes through the captioning as well, so a profile without its picture still
    // shows its caption.
    return tessaly::chooser::CaptionedTile(
        picture.convertToFormat(QImage::Format_ARGB32_Premultiplied), tessaly::chooser::ShownTileCaption(icon));
}

std::unique_ptr<TSpriteEngine> MakePageEngine(QImage& bitmap)
{
    // The engine gets the image's address: the image object must outlive it, though PaintChooser
    // may assign new contents to that object.
    return std::make_unique<TSpriteEngine>(
        &bitmap, QPoint(tessaly::chooser::kHoveredNameX, tessaly::chooser::kHoveredNameY));
}

void SetPageTab(TMYPages& page, int index)
{
    const tessaly::chooser::TabRect tab = tessaly::chooser::TabOf(index);
    page.TabLeft = tab.Left;
    page.TabTop = tab.Top;
    page.TabWidth = tab.Width;
    page.TabHeight = tab.Height;
    page.Selected = false;
    page.Hot = false;
    const std::string_view title = tessaly::chooser::kPageTitles[static_cast<std::size_t>(index)];
    page.Title = QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
    // Title is the lookup key; a title without a translation comes back unchanged.
    page.ShownTitle = QCoreApplication::translate("ChooserPages", page.Title.toUtf8().constData());
}

void AddPageSprites(TSpriteEngine& engine, const std::vector<int>& profiles, const std::vector<TFormat>& catalog,
    const ProfilePictures& pictures)
{
    SlotCursor cursor;
    for (const int index : profiles) {
        if (index < 0 || index >= static_cast<int>(catalog.size()))
            continue;
        const TFormat& profile = catalog[static_cast<std::size_t>(index)];
        // Taken after the range check, so that a skipped index leaves no gap: with indexes 3, -1
        // and 7 in a catalog of ten, the two pictures stand at x 16 and 111.
        const tessaly::chooser::SlotPosition slot = cursor.Next();
        auto player = std::make_unique<TPlayer>(
            pictures.Load(profile.Icon), slot.X, slot.Y, index, tessaly::profiles::ShownName(profile));
        player->Caption = tessaly::chooser::ShownTileCaption(profile.Icon);
        engine.Add(std::move(player));
    }
}

std::vector<int> CategoryIds(const std::vector<TFormat>& catalog)
{
    std::vector<int> ids;
    ids.reserve(catalog.size());
    for (const TFormat& profile : catalog)
        ids.push_back(profile.categoryid);
    return ids;
}
