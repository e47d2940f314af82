/*
 * Draws the splash picture into an in-memory image, back to front. PaintSplashLogo fills the whole
 * image with the background first, then draws the emblem at the left and three lines of text to
 * its right. The helpers share its QPainter, so a pen or brush set in one step stays in force
 * until the next one replaces it.
 */
#include "SplashLogo.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

void PaintBackground(QPainter& painter, const QRect& area)
{
    QLinearGradient base(area.topLeft(), area.bottomLeft());
    base.setColorAt(0.0, QColor(34, 40, 56));
    base.setColorAt(1.0, QColor(10, 12, 18));
    painter.fillRect(area, base);

    // Centred near (126, 95) in the 450 by 227 picture, behind the emblem. The offsets count from
    // 0, so area must start at the origin.
    QRadialGradient glow(QPointF(area.width() * 0.28, area.height() * 0.42), area.width() * 0.55);
    glow.setColorAt(0.0, QColor(70, 110, 190, 110));
    glow.setColorAt(1.0, QColor(70, 110, 190, 0));
    painter.fillRect(area, glow);

    painter.setPen(QPen(QColor(115, 137, 202, 160), 1));
    // A one-pixel pen adds a pixel to the size, so 449 by 226 keeps the right and bottom edges
    // inside the image.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
}

// A film frame with a play mark: what the program does, at a glance.
void PaintEmblem(QPainter& painter, const QRectF& box)
{
    painter.setPen(Qt::NoPen);
    QLinearGradient film(box.topLeft(), box.bottomRight());
    film.setColorAt(0.0, QColor(115, 137, 202));
    film.setColorAt(1.0, QColor(58, 78, 150));
    painter.setBrush(film);
    painter.drawRoundedRect(box, 8, 8);

    painter.setBrush(QColor(16, 20, 30));
    const qreal hole = box.width() / 9.0;
    for (int i = 0; i < 4; ++i) {
        // Spreads four holes evenly down each side: in a 96-pixel box a hole is about 10.7 wide
        // and the centres lie about 8.5, 34.8, 61.2 and 87.5 below the top.
        const qreal y = box.top() + hole * 0.8 + i * (box.height() - hole * 1.6) / 3.0 - hole / 2.0;
        painter.drawRect(QRectF(box.left() + hole * 0.5, y, hole, hole));
        painter.drawRect(QRectF(box.right() - hole * 1.5, y, hole, hole));
    }

    QPainterPath play;
    const QPointF centre = box.center();
    const qreal r = box.height() * 0.22;
    // The left edge sits 0.6 r from the centre and the tip a full r, which puts the triangle's
    // centre of gravity nearly on the box centre.
    play.moveTo(centre.x() - r * 0.6, centre.y() - r);
    play.lineTo(centre.x() + r, centre.y());
    play.lineTo(centre.x() - r * 0.6, centre.y() + r);
    play.closeSubpath();
    painter.setBrush(QColor(240, 244, 252));
    painter.drawPath(play);
}

} // namespace

QImage PaintSplashLogo()
{
    QImage image(kSplashLogoSize, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect area(QPoint(0, 0), kSplashLogoSize);
    PaintBackground(painter, area);
    PaintEmblem(painter, QRectF(36, 66, 96, 96));

    QFont title(QStringLiteral("Sans Serif"));
    title.setPixelSize(30);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(QColor(240, 244, 252));
    painter.drawText(QRect(154, 70, 280, 44), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("HD Tessaly Pro"));

    QFont subtitle(QStringLiteral("Sans Serif"));
    subtitle.setPixelSize(14);
    painter.setFont(subtitle);
    painter.setPen(QColor(160, 176, 214));
    painter.drawText(
        QRect(156, 116, 280, 22), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Video and audio converter"));
    painter.drawText(QRect(156, 140, 280, 22), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Version 5.0"));
    return image;
}
