/*
 * Finds the caption for an icon, translates it and paints it into the picture, with the word's
 * layout kept in one function that the painting step also uses.
 */
#include "TileCaption.h"

#include "tessaly/common/ProfilePictureCaptions.h"

#include <QCoreApplication>
#include <QPainter>

namespace tessaly::chooser {
namespace {

// The strip under the drawing, in picture pixels.
const QRectF kCaptionPlace(3, 86, 76, 17);
const QColor kCaptionInk(0x2a, 0x30, 0x3c);
constexpr int kCaptionPixels = 11;

} // namespace

QString ShownTileCaption(std::string_view icon)
{
    // translate() takes a null-terminated string, which c_str() supplies.
    const std::string caption(tessaly::assets::profilePictureCaption(icon));
    return QCoreApplication::translate("TileCaptions", caption.c_str());
}

tessaly::widgets::PaintedWord TileCaptionWord(const QString& caption)
{
    return { caption, kCaptionPlace, kCaptionPixels, true, kCaptionInk, Qt::AlignCenter };
}

QImage CaptionedTile(QImage picture, const QString& caption)
{
    // A QPainter cannot begin on a null image, so such a picture comes back as it is.
    if (caption.isEmpty() || picture.isNull())
        return picture;
    const tessaly::widgets::PaintedWord word = TileCaptionWord(caption);
    QPainter painter(&picture);
    tessaly::widgets::PaintWords(painter, { &word, 1 });
    return picture;
}

} // namespace tessaly::chooser
