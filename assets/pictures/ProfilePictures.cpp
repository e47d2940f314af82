/*
 * Paints one profile picture, or a grid of them with their names, into a QImage from fixed
 * coordinates. drawProfilePicture lays down the card, clips to the area above the caption strip
 * and lets the design's shape choose one drawing function; some of these live here, the rest come
 * from ServiceBadges.h and SlimDevicePictures.h. The functions share nothing but the painter,
 * whose pen, brush and font stay in force until they are set again. Painting order is stacking
 * order: shadow and casing first, then the screen, then small parts and text. drawContactSheet
 * builds its grid by calling drawProfilePicture for each design.
 */
#include "ProfilePictures.h"

#include "PictureParts.h"
#include "PictureStyle.h"
#include "ServiceBadges.h"
#include "SlimDevicePictures.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace tessaly::assets {
namespace {

using namespace style;

// The literal coordinates below are laid out for this size, with many shapes centred on x = 41,
// half the width. Changing it here resizes the card and the grid cells but does not move the
// drawings.
constexpr int kWidth = 82;
constexpr int kHeight = 107;
// The drawing sits above the caption strip (y 86 to 103), which stays empty:
// the windows paint the caption there in the user's language.
const QRectF kArt(4, 5, 74, 78);

void drawPhone(QPainter& p, const QColor& colour)
{
    const QRectF phone(22, 6, 38, 74);
    drawBody(p, phone, 6, colour);
    // The margins make room for the parts drawn next. The casing spans y 6 to 80 and the screen 15
    // to 69, so the button of radius 3 around y 74.5 (71.5 to 77.5) fits below the glass and the
    // earpiece line at y 10.5 above it.
    drawScreen(p, phone.adjusted(3.5, 9, -3.5, -11));
    // QColor::lightness runs from 0 to 255. A light casing gets the darker grey and a dark one the
    // lighter grey, so the outline shows up on both; the key colours further down are chosen the
    // same way.
    p.setPen(QPen(colour.lightness() > 128 ? QColor(0x80, 0x86, 0x90) : QColor(0x90, 0x96, 0xa0), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(phone.center().x(), phone.bottom() - 5.5), 3, 3);
    p.drawLine(QPointF(phone.center().x() - 4, phone.top() + 4.5), QPointF(phone.center().x() + 4, phone.top() + 4.5));
}

void drawAndroid(QPainter& p, const QColor& colour)
{
    const QRectF phone(20, 6, 42, 74);
    drawBody(p, phone, 4.5, colour);
    drawScreen(p, phone.adjusted(3, 7, -3, -12), 1);
    const QColor key = colour.lightness() > 128 ? QColor(0x70, 0x76, 0x80) : QColor(0xa8, 0xae, 0xb8);
    p.setPen(QPen(key, 1.2, Qt::SolidLine, Qt::RoundCap));
    const double y = phone.bottom() - 6;
    // The index counts from the middle, which keeps the row symmetric: the dashes are centred on x
    // 29, 41 and 53, each 6 long, at y 74, between the end of the screen (68) and the end of the
    // casing (80).
    for (int i = -1; i <= 1; ++i)
        p.drawLine(QPointF(phone.center().x() + i * 12 - 3, y), QPointF(phone.center().x() + i * 12 + 3, y));
    p.setPen(Qt::NoPen);
    p.setBrush(key);
    p.drawEllipse(QPointF(phone.center().x() + 10, phone.top() + 3.8), 1.1, 1.1);
}

void drawKeyboardPhone(QPainter& p, const QColor& colour)
{
    const QRectF phone(19, 6, 44, 74);
    drawBody(p, phone, 6, colour);
    drawScreen(p, QRectF(phone.left() + 4, phone.top() + 6, phone.width() - 8, 32));
    const QColor key = colour.lightness() > 128 ? QColor(0x50, 0x56, 0x60) : QColor(0xd8, 0xdc, 0xe4);
    p.setPen(Qt::NoPen);
    p.setBrush(key);
    // Keys are 5.5 x 5 on a pitch of 7, which leaves gaps of 1.5 across and 2 down. The last one
    // reaches x 57.5 and y 75, inside the casing's 63 and 80; another row would run past the
    // bottom edge.
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col)
            p.drawRoundedRect(QRectF(phone.left() + 5 + col * 7.0, phone.top() + 43 + row * 7.0, 5.5, 5), 1, 1);
    }
}

void drawTablet(QPainter& p, const QColor& colour)
{
    const QRectF tablet(12, 8, 58, 74);
    drawBody(p, tablet, 6, colour);
    drawScreen(p, tablet.adjusted(5, 8, -5, -8));
    p.setPen(QPen(QColor(0x88, 0x8e, 0x98), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(tablet.center().x(), tablet.bottom() - 4), 2, 2);
}

void drawWheelPlayer(QPainter& p, const QColor& colour)
{
    const QRectF player(22, 6, 38, 74);
    drawBody(p, player, 6, colour);
    drawScreen(p, QRectF(player.left() + 4, player.top() + 5, player.width() - 8, 27));
    const QPointF wheel(player.center().x(), player.top() + 53);
    p.setPen(QPen(QColor(0, 0, 0, 60), 0.8));
    p.setBrush(QColor(0xf4, 0xf5, 0xf7));
    // The wheel is painted from the outside in: the pale disc of radius 14 first, then the hub of
    // radius 5 in the casing's colour on top, which leaves a ring. In the other order the pale
    // disc would cover the hub.
    p.drawEllipse(wheel, 14, 14);
    p.setBrush(colour);
    p.drawEllipse(wheel, 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x70, 0x76, 0x80));
    // The mark takes y 67 to 72, inside the lower part of the ring, which runs from 64 (edge of
    // the hub) to 73.
    drawPlay(p, QRectF(wheel.x() - 2.5, wheel.y() + 8, 5, 5), QColor(0x70, 0x76, 0x80));
}

void drawSlimPlayer(QPainter& p, const QColor& colour)
{
    const QRectF player(26, 8, 30, 72);
    drawBody(p, player, 5, colour);
    drawScreen(p, QRectF(player.left() + 3.5, player.top() + 6, player.width() - 7, 36));
    const QPointF pad(player.center().x(), player.top() + 57);
    p.setPen(QPen(QColor(0, 0, 0, 70), 0.8));
    p.setBrush(colour.lighter(130));
    // The pad is centred at y 65 and spans 56 to 74, clear of the screen that ends at 50. One
    // shade lighter and one darker than the casing set pad and button apart whatever colour the
    // design has.
    p.drawRoundedRect(QRectF(pad.x() - 9, pad.y() - 9, 18, 18), 4, 4);
    p.setBrush(colour.darker(120));
    p.drawEllipse(pad, 3.5, 3.5);
}

void drawTvBox(QPainter& p, const QColor& colour)
{
    const QRectF tv(5, 8, 72, 46);
    drawBody(p, tv, 3, QColor(0x2a, 0x2e, 0x36));
    drawScreen(p, tv.adjusted(3, 3, -3, -3), 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5a, 0x60, 0x6a));
    // QRectF::bottom() is y plus height, without the off-by-one of QRect, so the neck starts
    // exactly at the set's lower edge (54). It ends at 59, and the foot starts at 58 so that no
    // gap shows between them.
    p.drawRect(QRectF(tv.center().x() - 4, tv.bottom(), 8, 5));
    p.drawRoundedRect(QRectF(tv.center().x() - 15, tv.bottom() + 4, 30, 3), 1.5, 1.5);
    const QRectF box(20, 67, 42, 12);
    // Only the box takes the design's colour; the television keeps a fixed dark casing.
    drawBody(p, box, 3, colour);
    p.setBrush(QColor(0x6c, 0xe0, 0x7a));
    p.drawEllipse(QPointF(box.right() - 6, box.center().y()), 1.3, 1.3);
}

void drawConsole(QPainter& p, const QColor& colour)
{
    const QRectF box(8, 14, 66, 30);
    drawBody(p, box, 8, colour);
    p.setPen(QPen(colour.darker(160), 1));
    p.drawLine(QPointF(box.left() + 10, box.center().y()), QPointF(box.right() - 10, box.center().y()));
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawEllipse(QPointF(box.right() - 9, box.top() + 8), 2.2, 2.2);
    // The controller.
    QPainterPath pad;
    // The outline is mirrored about x = 41 (22 pairs with 60, 14 with 68), so a point moved on one
    // side needs its partner moved too. The last curve ends on the starting point, which closes
    // the shape for filling.
    pad.moveTo(22, 58);
    pad.cubicTo(30, 53, 52, 53, 60, 58);
    pad.cubicTo(68, 64, 68, 80, 60, 78);
    pad.cubicTo(55, 77, 52, 70, 41, 70);
    pad.cubicTo(30, 70, 27, 77, 22, 78);
    pad.cubicTo(14, 80, 14, 64, 22, 58);
    dropShadow(p, pad);
    fillGlossy(p, pad, colour);
    p.setBrush(colour.lightness() > 128 ? QColor(0x50, 0x56, 0x60) : QColor(0xc8, 0xcc, 0xd4));
    // Two bars sharing the centre (29, 63.75) form the direction cross; the four buttons stand in
    // a diamond around (55, 63).
    p.drawRect(QRectF(25, 62.5, 8, 2.5));
    p.drawRect(QRectF(27.75, 59.75, 2.5, 8));
    for (const QPointF& dot : { QPointF(55, 60), QPointF(58, 63), QPointF(52, 63), QPointF(55, 66) })
        p.drawEllipse(dot, 1.4, 1.4);
}

void drawHandheld(QPainter& p, const QColor& colour)
{
    const QRectF device(3, 26, 76, 38);
    // A corner radius of 17 on a height of 38 is nearly half of it, which gives the rounded ends.
    // The screen covers x 21 to 61, leaving the ends free for the cross around x 14 and the
    // buttons around x 70.
    drawBody(p, device, 17, colour);
    drawScreen(p, QRectF(device.center().x() - 20, device.top() + 5, 40, device.height() - 10), 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xb0, 0xb6, 0xc0));
    p.drawRect(QRectF(10, device.center().y() - 1.25, 8, 2.5));
    p.drawRect(QRectF(12.75, device.center().y() - 4, 2.5, 8));
    const double cx = 70;
    const double cy = device.center().y();
    for (const QPointF& dot :
        { QPointF(cx, cy - 3.5), QPointF(cx + 3.5, cy), QPointF(cx - 3.5, cy), QPointF(cx, cy + 3.5) })
        p.drawEllipse(dot, 1.5, 1.5);
}

void drawConvertible(QPainter& p, const QColor& colour)
{
    const QRectF tablet(6, 10, 70, 46);
    drawBody(p, tablet, 4, QColor(0x2a, 0x2e, 0x36));
    drawScreen(p, tablet.adjusted(4, 4, -4, -4), 1);
    QPainterPath cover;
    // The cover widens from x 7 to 75 at its upper edge to x 2 to 80 at its lower one, so it seems
    // to lie flat towards the viewer.
    cover.moveTo(tablet.left() + 1, tablet.bottom() + 2);
    cover.lineTo(tablet.right() - 1, tablet.bottom() + 2);
    cover.lineTo(tablet.right() + 4, tablet.bottom() + 20);
    cover.lineTo(tablet.left() - 4, tablet.bottom() + 20);
    cover.closeSubpath();
    dropShadow(p, cover);
    fillGlossy(p, cover, colour, false);
    p.setPen(QPen(colour.darker(140), 0.7));
    for (int row = 1; row <= 3; ++row) {
        const double y = tablet.bottom() + 2 + row * 4.5;
        // The inset shrinks and turns negative so that the key rows widen with the cover: row 1
        // gives -0.3 and a line from x 9.7 to 72.3, row 3 gives -2.9 and a line from x 7.1 to
        // 74.9.
        const double inset = 1 - row * 1.3;
        p.drawLine(QPointF(tablet.left() + 4 + inset, y), QPointF(tablet.right() - 4 - inset, y));
    }
}

void drawDiscPicture(QPainter& p, const PictureDesign& design)
{
    const QRectF disc(9, 4, 64, 64);
    QPainterPath round;
    round.addEllipse(disc);
    dropShadow(p, round);
    drawDisc(p, disc, design.colour);
    // Rainbow sheen across the data side.
    QConicalGradient sheen(disc.center(), 30);
    sheen.setColorAt(0.0, QColor(255, 120, 120, 70));
    sheen.setColorAt(0.25, QColor(255, 240, 120, 70));
    sheen.setColorAt(0.5, QColor(120, 255, 170, 70));
    sheen.setColorAt(0.75, QColor(120, 170, 255, 70));
    // The last stop repeats the colour of the first because a conical gradient meets itself there;
    // a different colour would show as a hard edge. The alpha of 70 lets the disc underneath show
    // through.
    sheen.setColorAt(1.0, QColor(255, 120, 120, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    // Both circles go into one path, whose default odd-even fill leaves the inner one empty. The
    // sheen therefore covers only the ring between radius 12 and radius 30.
    QPainterPath ring;
    ring.addEllipse(disc.adjusted(2, 2, -2, -2));
    ring.addEllipse(disc.center(), 12, 12);
    p.drawPath(ring);
    // A label band.
    const QRectF band(6, 52, 70, 26);
    drawBody(p, band, 5, kChromeTop);
    p.setPen(kText);
    p.setFont(uiFont(15));
    // The badge gets the left 56 percent of the band, about 39 wide, at a fixed font size, so its
    // text has to be short.
    p.drawText(QRectF(band.left(), band.top() - 1, band.width() * 0.56, band.height()), Qt::AlignCenter,
        QString::fromUtf8(design.badge));
    p.setPen(kAction.lighter(120));
    // The width passed for fitting, 29.4, is a little less than the 30.8 of the rectangle the
    // detail is drawn in.
    p.setFont(fittedFont(QString::fromUtf8(design.detail), band.width() * 0.42, 11));
    p.drawText(QRectF(band.left() + band.width() * 0.54, band.top() - 1, band.width() * 0.44, band.height()),
        Qt::AlignCenter, QString::fromUtf8(design.detail));
}

// A page with a folded corner whose lower half carries the format's name.
void drawDocument(QPainter& p, const PictureDesign& design, bool hd)
{
    const QRectF page(14, 4, 54, 76);
    QPainterPath sheet;
    sheet.moveTo(page.topLeft());
    sheet.lineTo(page.right() - 14, page.top());
    sheet.lineTo(page.right(), page.top() + 14);
    sheet.lineTo(page.bottomRight());
    sheet.lineTo(page.bottomLeft());
    sheet.closeSubpath();
    dropShadow(p, sheet);
    fillGlossy(p, sheet, hd ? QColor(0x3a, 0x44, 0x58) : QColor(0xf6, 0xf7, 0xf9), false);
    // The flap is the triangle just inside the cut corner, (54, 4), (54, 18), (68, 18). Both
    // shapes use the same 14, so they must change together.
    QPainterPath fold;
    fold.moveTo(page.right() - 14, page.top());
    fold.lineTo(page.right() - 14, page.top() + 14);
    fold.lineTo(page.right(), page.top() + 14);
    fold.closeSubpath();
    p.setPen(QPen(QColor(0, 0, 0, 60), 0.8));
    p.setBrush(hd ? QColor(0x5a, 0x66, 0x7e) : QColor(0xd6, 0xda, 0xe2));
    p.drawPath(fold);

    // Only the HD form prints the detail; the other one shows a film strip there and ignores that
    // text.
    if (hd) {
        p.setPen(kAction.lighter(115));
        p.setFont(uiFont(17));
        // Taking 10 off the width moves the centre of the text from x 41 to 36, away from the
        // fold.
        p.drawText(QRectF(page.left(), page.top() + 6, page.width() - 10, 22), Qt::AlignCenter, QStringLiteral("HD"));
        p.setPen(kText);
        p.setFont(uiFont(11));
        p.drawText(
            QRectF(page.left(), page.top() + 25, page.width(), 14), Qt::AlignCenter, QString::fromUtf8(design.detail));
    } else {
        drawFilm(p, QRectF(page.left() + 13, page.top() + 7, 24, 28), design.colour);
    }
    // The band sticks out 4 on both sides of the page and is painted after it, so it lies across
    // the sheet.
    const QRectF band(page.left() - 4, page.top() + 41, page.width() + 8, 24);
    drawBody(p, band, 4, design.colour);
    p.setPen(Qt::white);
    const QString text = QString::fromUtf8(design.badge);
    p.setFont(fittedFont(text, band.width() - 6, 18));
    p.drawText(band.adjusted(0, -1, 0, -1), Qt::AlignCenter, text);
}

void drawAudioBadge(QPainter& p, const PictureDesign& design)
{
    const QRectF disc(9, 4, 64, 64);
    QPainterPath round;
    round.addEllipse(disc);
    dropShadow(p, round);
    fillGlossy(p, round, design.colour);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(disc.adjusted(4, 4, -4, -4));
    // The note ends at y 42, well above the band that covers the disc from y 54 down.
    drawNote(p, QRectF(disc.center().x() - 13, disc.top() + 12, 26, 26), Qt::white);
    const QRectF band(6, 54, 70, 24);
    drawBody(p, band, 5, kChromeTop);
    p.setPen(kText);
    const QString text = QString::fromUtf8(design.badge);
    p.setFont(fittedFont(text, band.width() - 8, 16));
    p.drawText(band.adjusted(0, -1, 0, -1), Qt::AlignCenter, text);
}

void drawWebBadge(QPainter& p, const PictureDesign& design)
{
    const QRectF tile(9, 4, 64, 62);
    const QPainterPath shape = roundedRect(tile, 12);
    dropShadow(p, shape);
    fillGlossy(p, shape, design.colour);
    drawGlobe(p, QRectF(tile.left() + 10, tile.top() + 8, 30, 30), QColor(255, 255, 255, 200));
    // The bubble starts at x 39 while the globe reaches 49, so it overlaps the globe and has to be
    // painted later. Its lower edge, y 46, is where the text row begins.
    const QRectF bubble(tile.left() + 30, tile.top() + 22, 28, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(bubble, 6, 6);
    drawPlay(p, bubble.adjusted(9, 5, -7, -5), design.colour);
    const QString text = QString::fromUtf8(design.badge);
    p.setPen(Qt::white);
    p.setFont(fittedFont(text, tile.width() - 8, 13));
    p.drawText(QRectF(tile.left(), tile.bottom() - 20, tile.width(), 17), Qt::AlignCenter, text);
    drawCornerChip(p, QString::fromUtf8(design.detail));
}

void drawCard(QPainter& p)
{
    p.fillRect(QRectF(0, 0, kWidth, kHeight), kCanvas);
    // The half-unit inset puts the 1-wide outline on whole pixels: centred on 0.5 it covers 0 to
    // 1. Without it the line would straddle two pixels and blur, and half of it would fall outside
    // the image.
    const QPainterPath card = roundedRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1), 7);
    QLinearGradient face(0, 0, 0, kHeight);
    face.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    face.setColorAt(1.0, QColor(0xe2, 0xe5, 0xec));
    p.setPen(QPen(QColor(0xc3, 0xc7, 0xd1), 1));
    p.setBrush(face);
    p.drawPath(card);
}

} // namespace

QImage drawProfilePicture(const PictureDesign& design)
{
    QImage image = newImage(kWidth, kHeight, kCanvas);
    QPainter p(&image);
    prepare(p);
    drawCard(p);
    p.save();
    // The clip works out to x 0 to 82 and y 0 to 86, so nothing the shapes paint, shadows
    // included, can reach the caption strip. It is set after drawCard because the card itself must
    // fill the strip.
    p.setClipRect(kArt.adjusted(-4, -5, 4, 3));
    // The first ten shapes receive only the colour, so badge and detail have no effect on them.
    // There is no default: a shape without a case would leave the card empty.
    switch (design.shape) {
    case PictureShape::Phone:
        drawPhone(p, design.colour);
        break;
    case PictureShape::Android:
        drawAndroid(p, design.colour);
        break;
    case PictureShape::KeyboardPhone:
        drawKeyboardPhone(p, design.colour);
        break;
    case PictureShape::Tablet:
        drawTablet(p, design.colour);
        break;
    case PictureShape::WheelPlayer:
        drawWheelPlayer(p, design.colour);
        break;
    case PictureShape::SlimPlayer:
        drawSlimPlayer(p, design.colour);
        break;
    case PictureShape::TvBox:
        drawTvBox(p, design.colour);
        break;
    case PictureShape::Console:
        drawConsole(p, design.colour);
        break;
    case PictureShape::Handheld:
        drawHandheld(p, design.colour);
        break;
    case PictureShape::Convertible:
        drawConvertible(p, design.colour);
        break;
    case PictureShape::Disc:
        drawDiscPicture(p, design);
        break;
    case PictureShape::VideoBadge:
        drawDocument(p, design, false);
        break;
    case PictureShape::HdBadge:
        drawDocument(p, design, true);
        break;
    case PictureShape::AudioBadge:
        drawAudioBadge(p, design);
        break;
    case PictureShape::WebBadge:
        drawWebBadge(p, design);
        break;
    case PictureShape::IslandPhone:
        drawIslandPhone(p, design);
        break;
    case PictureShape::PunchHolePhone:
        drawPunchHolePhone(p, design);
        break;
    case PictureShape::SlimTablet:
        drawSlimTablet(p, design);
        break;
    case PictureShape::FlatTv:
        drawFlatTv(p, design);
        break;
    case PictureShape::StreamBox:
        drawStreamBox(p, design);
        break;
    case PictureShape::TowerConsole:
        drawTowerConsole(p, design);
        break;
    case PictureShape::VerticalBadge:
        drawVerticalBadge(p, design);
        break;
    case PictureShape::MessageBadge:
        drawMessageBadge(p, design);
        break;
    }
    p.restore();
    return image;
}

QImage drawContactSheet(std::span<const PictureDesign> designs)
{
    constexpr int kColumns = 12;
    constexpr int kCellWidth = kWidth + 14;
    constexpr int kCellHeight = kHeight + 26;
    // Rounds up, so a partly filled row still counts: 24 designs give 2 rows and 25 give 3. An
    // empty span gives 0 rows and a sheet only 10 high.
    const int rows = (static_cast<int>(designs.size()) + kColumns - 1) / kColumns;
    QImage sheet = newImage(kColumns * kCellWidth + 10, rows * kCellHeight + 10, kCanvas);
    QPainter p(&sheet);
    prepare(p);
    p.setFont(uiFont(10, false));
    p.setPen(kInk);
    for (std::size_t i = 0; i < designs.size(); ++i) {
        // Fills row by row. Index 13, for example, is column 1 of row 1 and lands at x 108, y 141.
        // The name goes into the 26 extra units of the cell height, under the picture.
        const int x = 12 + static_cast<int>(i % kColumns) * kCellWidth;
        const int y = 8 + static_cast<int>(i / kColumns) * kCellHeight;
        p.drawImage(x, y, drawProfilePicture(designs[i]));
        p.drawText(
            QRectF(x - 6, y + kHeight + 2, kWidth + 12, 16), Qt::AlignCenter, QString::fromUtf8(designs[i].name));
    }
    return sheet;
}

} // namespace tessaly::assets
