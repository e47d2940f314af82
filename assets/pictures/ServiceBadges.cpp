/*
 * Paints the badges that show a white motif on a rounded, coloured tile. Each function calls
 * drawTile first, which paints the tile and the badge text and returns the free area above that
 * text; the motif is then placed relative to this area. The corner chip with the detail comes last
 * so that it lies over everything else.
 */
#include "ServiceBadges.h"

#include "PictureParts.h"
#include "PictureStyle.h"

#include <QPainterPath>

namespace tessaly::assets {
namespace {

using namespace style;

// The rounded tile the web badges stand on, with the badge's text under the
// motif; gives the area above the text.
QRectF drawTile(QPainter& p, const PictureDesign& design)
{
    const QRectF tile(9, 4, 64, 62);
    const QPainterPath shape = roundedRect(tile, 12);
    dropShadow(p, shape);
    fillGlossy(p, shape, design.colour);
    const QString text = QString::fromUtf8(design.badge);
    p.setPen(Qt::white);
    p.setFont(fittedFont(text, tile.width() - 8, 13));
    p.drawText(QRectF(tile.left(), tile.bottom() - 20, tile.width(), 17), Qt::AlignCenter, text);
    // The 20 taken off matches the offset of the text row above, so the area ends at y 46, where
    // the text begins.
    return QRectF(tile.left(), tile.top(), tile.width(), tile.height() - 20);
}

} // namespace

void drawVerticalBadge(QPainter& p, const PictureDesign& design)
{
    const QRectF motif = drawTile(p, design);
    // An upright 9:16 frame with arrows along its height.
    const double height = motif.height() - 6;
    // Doubles are used throughout, so nothing is truncated: a height of 36 gives a width of 20.25.
    const double width = height * 9 / 16;
    const QRectF frame(motif.center().x() - width / 2, motif.top() + 4, width, height);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(frame, 3, 3);
    drawPlay(p, QRectF(frame.center().x() - 4, frame.center().y() - 5, 9, 10), design.colour);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.2, Qt::SolidLine, Qt::RoundCap));
    const double x = frame.right() + 6;
    p.drawLine(QPointF(x, frame.top() + 2), QPointF(x, frame.bottom() - 2));
    for (const double y : { frame.top() + 2, frame.bottom() - 2 }) {
        // The comparison is exact but holds, since the list contains the same expression. The
        // upper head opens downwards (2.5) and the lower one upwards (-2.5), so both point
        // outwards.
        const double tip = y == frame.top() + 2 ? 2.5 : -2.5;
        p.drawLine(QPointF(x, y), QPointF(x - 2.5, y + tip));
        p.drawLine(QPointF(x, y), QPointF(x + 2.5, y + tip));
    }
    drawCornerChip(p, QString::fromUtf8(design.detail));
}

void drawMessageBadge(QPainter& p, const PictureDesign& design)
{
    const QRectF motif = drawTile(p, design);
    // A speech bubble that carries a film.
    const QRectF bubble(motif.left() + 10, motif.top() + 7, motif.width() - 20, motif.height() - 16);
    QPainterPath shape = roundedRect(bubble, 8);
    QPainterPath tail;
    // The tail's base lies 2 inside the bubble so that the shapes overlap and united() yields one
    // outline. Its tip at y 44 stays just above the text.
    tail.moveTo(bubble.left() + 8, bubble.bottom() - 2);
    tail.lineTo(bubble.left() + 4, bubble.bottom() + 7);
    tail.lineTo(bubble.left() + 16, bubble.bottom() - 2);
    tail.closeSubpath();
    shape = shape.united(tail);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(shape);
    drawPlay(p, QRectF(bubble.center().x() - 5, bubble.center().y() - 6, 11, 12), design.colour);
    drawCornerChip(p, QString::fromUtf8(design.detail));
}

} // namespace tessaly::assets
