/*
 * Loads the bar's pictures from the program folder and composes the bar from them: the strip, then
 * the name, then the category icon on top. RenderProfileBar keeps no state, so a new hover,
 * profile or size needs another call.
 */
#include "ProfileBar.h"

#include "ScaledPicture.h"
#include "tessaly/common/AssetPaths.h"

#include <QPainter>

namespace {

const QColor kNameColour(248, 248, 248);
constexpr QPoint kIconPlace(5, 2);
constexpr QPoint kNamePlace(25, 3);

QImage LoadPicture(const std::filesystem::path& programFolder, const std::string& relative)
{
    return tessaly::widgets::LoadScaledPicture(QString::fromStdString((programFolder / relative).string()));
}

} // namespace

ProfileBarPictures ProfileBarPictures::Load(const std::filesystem::path& programFolder)
{
    ProfileBarPictures pictures;
    pictures.profile_bak = LoadPicture(programFolder, tessaly::assets::profileBarStripsPath());
    // Each id adds one entry even if its picture is null; leaving one out would shift the icons
    // after it.
    for (int id = 1; id <= kCategoryIcons; ++id)
        pictures.ImageList3.push_back(LoadPicture(programFolder, tessaly::assets::categoryIconPath(id)));
    return pictures;
}

QImage RenderProfileBar(const ProfileBarPictures& pictures, QSize barSize, BarStrip strip, int categoryId,
    const QString& profileName, const QFont& font)
{
    // The bar is drawn at the strips' pixels, so that on a screen scaled by
    // 2 the name is as sharp as the strips' twins.
    const qreal ratio = pictures.profile_bak.isNull() ? 1.0 : pictures.profile_bak.devicePixelRatio();
    QImage bar(barSize * ratio, QImage::Format_ARGB32_Premultiplied);
    bar.setDevicePixelRatio(ratio);
    bar.fill(Qt::transparent);
    QPainter painter(&bar);
    const int stripTop = strip == BarStrip::Normal ? 0 : ProfileBarPictures::kStripHeight;
    // The source rectangle counts the strips' own pixels, hence the ratio: at 2 the hot strip is
    // cut from y 42, 978 wide and 42 high.
    painter.drawImage(QPoint(0, 0), pictures.profile_bak,
        QRectF(0, stripTop * ratio, ProfileBarPictures::kStripWidth * ratio, ProfileBarPictures::kStripHeight * ratio));

    painter.setFont(font);
    painter.setPen(kNameColour);
    painter.drawText(QRect(kNamePlace, QSize(barSize.width() - kNamePlace.x(), barSize.height() - kNamePlace.y())),
        Qt::AlignLeft | Qt::AlignTop, profileName);

    // The icons carry their transparency in the picture itself.
    const int icon = categoryId - 1;
    // Ids count from 1: id 1 takes entry 0 and id 14 entry 13, while 0 and 15 fall outside and
    // draw nothing.
    if (icon >= 0 && icon < static_cast<int>(pictures.ImageList3.size()))
        painter.drawImage(kIconPlace, pictures.ImageList3[static_cast<std::size_t>(icon)]);
    return bar;
}
