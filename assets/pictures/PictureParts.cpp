/*
 * Draws the shared pieces of a device picture onto a caller's painter: a lit screen, a glossy
 * casing and a corner label. Gradients, fonts and the play symbol come from the style functions,
 * and the painter's state is restored after each piece.
 */
#include "PictureParts.h"

#include "PictureStyle.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>

namespace tessaly::assets {

using namespace style;

void drawScreen(QPainter& p, const QRectF& screen, double radius)
{
    QLinearGradient glow(screen.topLeft(), screen.bottomRight());
    glow.setColorAt(0.0, QColor(0x4f, 0xd0, 0xee));
    glow.setColorAt(0.55, QColor(0x1f, 0x6c, 0xc4));
    glow.setColorAt(1.0, QColor(0x16, 0x2a, 0x66));
    p.save();
    p.setPen(QPen(QColor(0, 0, 0, 150), 0.8));
    p.setBrush(glow);
    p.drawRoundedRect(screen, radius, radius);
    const double side = std::min(screen.width(), screen.height()) * 0.42;
    drawPlay(p, QRectF(screen.center().x() - side / 2 + side * 0.08, screen.center().y() - side / 2, side, side),
        QColor(255, 255, 255, 225));
    // Reflection across the glass.
    QPainterPath glare;
    glare.moveTo(screen.topLeft());
    glare.lineTo(screen.right(), screen.top());
    glare.lineTo(screen.left(), screen.top() + screen.height() * 0.55);
    glare.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 38));
    p.setClipRect(screen);
    p.drawPath(glare);
    p.restore();
}

void drawBody(QPainter& p, const QRectF& rect, double radius, const QColor& colour)
{
    const QPainterPath shape = roundedRect(rect, radius);
    // The shadow has to go down first, because the casing painted next covers all but its lower
    // rim.
    dropShadow(p, shape);
    fillGlossy(p, shape, colour);
}

void drawCornerChip(QPainter& p, const QString& text)
{
    if (text.isEmpty())
        return;
    p.save();
    const QFont font = uiFont(9);
    // The text gets 7 pixels of padding up to a limit of 34. A text 40 wide asks for 47, gets 34,
    // and is then fitted into 30.
    const double width = std::min(34.0, QFontMetricsF(font).horizontalAdvance(text) + 7);
    // The right edge stays at x = 78, so longer texts grow leftwards, to x = 44 at the furthest.
    const QRectF chip(78 - width, 3, width, 12);
    p.setPen(QPen(kActionDark, 0.8));
    p.setBrush(kAction);
    p.drawRoundedRect(chip, 3, 3);
    p.setPen(Qt::white);
    p.setFont(fittedFont(text, width - 4, 9));
    p.drawText(chip.adjusted(0, -0.5, 0, -0.5), Qt::AlignCenter, text);
    p.restore();
}

} // namespace tessaly::assets
