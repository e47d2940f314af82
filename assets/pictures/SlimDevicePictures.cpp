/*
 * Paints the newer devices, whose screens nearly fill the casing, each followed by a corner chip
 * with the design's detail. The two phones share drawSlimPhoneFront, which returns the screen's
 * rectangle so that the caller can place the camera on the glass. partColour picks the grey of
 * small parts from the casing, for the tablet, the television, the remote and the controller.
 * Painting runs from back to front, with the chip on top of the device.
 */
#include "SlimDevicePictures.h"

#include "PictureParts.h"
#include "PictureStyle.h"

#include <QPainterPath>

namespace tessaly::assets {
namespace {

using namespace style;

const QColor kRemote { 0xb8, 0xbe, 0xc8 };

// The colour of small parts (keys, lenses, feet) against a casing.
QColor partColour(const QColor& casing)
{
    // A light casing gets dark parts and a dark one light parts; a lightness of exactly 128 counts
    // as dark.
    return casing.lightness() > 128 ? QColor(0x50, 0x56, 0x60) : QColor(0xb0, 0xb6, 0xc0);
}

// A phone front: a thin rim in the casing's colour around a screen that
// fills it, the corners well rounded.
QRectF drawSlimPhoneFront(QPainter& p, const QColor& colour)
{
    const QRectF phone(23, 5, 36, 76);
    drawBody(p, phone, 7, colour);
    // The rim is 2.2 wide on all sides. The side keys of drawPunchHolePhone add the same 2.2 to
    // get back to the casing's edge, so the two must change together.
    const QRectF screen = phone.adjusted(2.2, 2.2, -2.2, -2.2);
    drawScreen(p, screen, 5.5);
    return screen;
}

} // namespace

void drawIslandPhone(QPainter& p, const PictureDesign& design)
{
    const QRectF screen = drawSlimPhoneFront(p, design.colour);
    // The camera pill at the top of the glass.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0c, 0x0e, 0x12));
    // The radius of 1.8 is half the height of 3.6, which makes the ends fully round. The pill has
    // to follow the screen, which would otherwise cover it.
    p.drawRoundedRect(QRectF(screen.center().x() - 6, screen.top() + 2.5, 12, 3.6), 1.8, 1.8);
    drawCornerChip(p, QString::fromUtf8(design.detail));
}

void drawPunchHolePhone(QPainter& p, const PictureDesign& design)
{
    const QRectF screen = drawSlimPhoneFront(p, design.colour);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0c, 0x0e, 0x12));
    p.drawEllipse(QPointF(screen.center().x(), screen.top() + 4), 1.7, 1.7);
    // The side keys on the right edge.
    p.setBrush(design.colour.darker(130));
    // The keys start at x 59, exactly the casing's right edge, and stick out by 1.4. The darker
    // shade keeps them distinct from the casing.
    p.drawRoundedRect(QRectF(screen.right() + 2.2, screen.top() + 14, 1.4, 7), 0.6, 0.6);
    p.drawRoundedRect(QRectF(screen.right() + 2.2, screen.top() + 24, 1.4, 4), 0.6, 0.6);
    drawCornerChip(p, QString::fromUtf8(design.detail));
}

void drawSlimTablet(QPainter& p, const PictureDesign& design)
{
    // Held across, as films are watched on it.
    const QRectF tablet(5, 20, 72, 52);
    drawBody(p, tablet, 5, design.colour);
    const QRectF screen = tablet.adjusted(3.5, 3.5, -3.5, -3.5);
    drawScreen(p, screen, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(partColour(design.colour));
    // The lens covers about y 20.9 to 22.7, inside the rim that ends where the screen starts, at
    // 23.5.
    p.drawEllipse(QPointF(tablet.center().x(), tablet.top() + 1.8), 0.9, 0.9);
    drawCornerChip(p, QString::fromUtf8(design.detail));
}

void drawFlatTv(QPainter& p, const PictureDesign& design)
{
    const QRectF panel(3, 18, 76, 46);
    drawBody(p, panel, 1.5, design.colour);
    // The lower margin is 4 instead of 1.6 to leave a strip from y 60 to 64 for the green light at
    // y 62.
    drawScreen(p, panel.adjusted(1.6, 1.6, -1.6, -4), 0.8);
    // Two slim feet near the ends.
    p.setPen(Qt::NoPen);
    p.setBrush(partColour(design.colour));
    for (const double x : { panel.left() + 10, panel.right() - 10 }) {
        QPainterPath foot;
        // Each foot spreads from 2 wide at the panel's edge to 8 wide 9 further down; x is its
        // middle, so both feet are symmetric.
        foot.moveTo(x - 1, panel.bottom());
        foot.lineTo(x + 1, panel.bottom());
        foot.lineTo(x + 4, panel.bottom() + 9);
        foot.lineTo(x - 4, panel.bottom() + 9);
        foot.closeSubpath();
        p.drawPath(foot);
    }
    p.setBrush(QColor(0x6c, 0xe0, 0x7a));
    p.drawEllipse(QPointF(panel.center().x(), panel.bottom() - 2), 0.8, 0.8);
    drawCornerChip(p, QString::fromUtf8(design.detail));
}

void drawStreamBox(QPainter& p, const PictureDesign& design)
{
    // A small square box seen from above and the front, with its remote.
    const QRectF top(10, 30, 44, 30);
    QPainterPath box = roundedRect(QRectF(top.left(), top.top(), top.width(), top.height() + 10), 7);
    dropShadow(p, box);
    // The whole box is filled in a darker shade first, 10 taller than the lid. The lid then covers
    // the upper part, and what remains visible below y 60 reads as the front side.
    fillGlossy(p, box, design.colour.darker(115), false);
    const QPainterPath lid = roundedRect(top, 7);
    fillGlossy(p, lid, design.colour);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    drawPlay(p, QRectF(top.center().x() - 5, top.center().y() - 6, 11, 12), QColor(255, 255, 255, 170));
    // The remote ends at y 70 like the box, so both seem to stand on the same surface.
    const QRectF remote(61, 20, 11, 50);
    drawBody(p, remote, 4, kRemote);
    p.setBrush(QColor(0x22, 0x24, 0x28));
    p.drawRoundedRect(QRectF(remote.left() + 1.5, remote.top() + 2, remote.width() - 3, 15), 3, 3);
    p.setBrush(partColour(kRemote));
    for (int row = 0; row < 3; ++row)
        p.drawEllipse(QPointF(remote.center().x(), remote.top() + 24 + row * 7.5), 2, 2);
    drawCornerChip(p, QString::fromUtf8(design.detail));
}

void drawTowerConsole(QPainter& p, const PictureDesign& design)
{
    // The console stands on end beside its controller.
    const QRectF tower(12, 8, 26, 60);
    drawBody(p, tower, 4, design.colour);
    p.setPen(QPen(design.colour.darker(150), 1));
    // The seam starts at y 14, just below the light, which ends at 13.6.
    p.drawLine(QPointF(tower.center().x(), tower.top() + 6), QPointF(tower.center().x(), tower.bottom() - 6));
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawEllipse(QPointF(tower.center().x(), tower.top() + 4), 1.6, 1.6);
    p.setBrush(design.colour.darker(160));
    p.drawRect(QRectF(tower.left() + 3, tower.bottom(), tower.width() - 6, 4));

    QPainterPath pad;
    // The outline is mirrored about x = 58 and closes on its starting point. The control points at
    // x 38 touch the tower's right edge, but the curve itself only reaches about 39.6, so the
    // controller stays clear of the tower.
    pad.moveTo(44, 56);
    pad.cubicTo(50, 52, 66, 52, 72, 56);
    pad.cubicTo(78, 61, 78, 76, 71, 75);
    pad.cubicTo(67, 74, 65, 68, 58, 68);
    pad.cubicTo(51, 68, 49, 74, 45, 75);
    pad.cubicTo(38, 76, 38, 61, 44, 56);
    dropShadow(p, pad);
    fillGlossy(p, pad, design.colour);
    p.setBrush(partColour(design.colour));
    p.drawRect(QRectF(45.5, 59.5, 6, 2));
    p.drawRect(QRectF(47.5, 57.5, 2, 6));
    for (const QPointF& dot : { QPointF(67, 58), QPointF(69.5, 60.5), QPointF(64.5, 60.5), QPointF(67, 63) })
        p.drawEllipse(dot, 1.1, 1.1);
    drawCornerChip(p, QString::fromUtf8(design.detail));
}

} // namespace tessaly::assets
