/*
 * Paints the two lines of text onto the picture in logical pixels and returns it, first shrinking
 * the font of a line that is too wide.
 */
#include "StartInvitation.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {

// Steps down one pixel at a time from pixelSize and stops at 8, so a very long text can still be
// wider than width.
QFont FittedFont(const QString& text, double width, int pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setPixelSize(pixelSize);
    while (font.pixelSize() > 8 && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

} // namespace

QImage WithStartInvitation(QImage picture, const QString& invitation, const QString& hint)
{
    // QPainter cannot paint on a null image.
    if (picture.isNull())
        return picture;
    // A picture 1200 pixels wide at ratio 2 counts as 600 here, which leaves 552 for the text.
    const qreal width = picture.width() / picture.devicePixelRatio();
    // Inside the dashed frame, which stands 14 pixels in from each side.
    const qreal room = width - 2 * 24;
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(0xf8, 0xf8, 0xf8));
    p.setFont(FittedFont(invitation, room, 17, true));
    p.drawText(QRectF(0, 92, width, 26), Qt::AlignCenter, invitation);
    p.setPen(QColor(0xb9, 0xb9, 0xb9));
    p.setFont(FittedFont(hint, room, 12, false));
    p.drawText(QRectF(0, 120, width, 20), Qt::AlignCenter, hint);
    return picture;
}
