/*
 * Paints the small pictures of the interface and gathers the complete set, buttons and window
 * pictures included. Each painter function creates an image of fixed size, draws on it with the
 * shared style helpers and returns it, keeping no state between calls. smallPictures runs these
 * painters and pairs every result with the path it belongs to. interfacePictures then appends the
 * lists from buttonPictures and windowPictures. Nothing is written to disk here; the caller
 * receives pairs of path and image.
 */
#include "InterfacePictures.h"

#include "PictureStyle.h"
#include "tessaly/common/AssetPaths.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace tessaly::assets {
namespace {

using namespace style;

// Indexed by category id minus one, so Apple, id 6, reads element 5. The order has to follow the
// ids, here and in kCategoryInitials; an entry inserted in the middle would recolour every
// category after it.
const QColor kCategoryColours[12] = {
    QColor(0x2f, 0x7d, 0xd1), // Video
    QColor(0xe8, 0x82, 0x1e), // Audio
    QColor(0x3a, 0x44, 0x58), // HD
    QColor(0x7a, 0x86, 0xa8), // DVD/VCD
    QColor(0x1d, 0x9a, 0x8a), // Web
    QColor(0x70, 0x76, 0x80), // Apple
    QColor(0x24, 0x4e, 0x9a), // Samsung
    QColor(0x4e, 0x8a, 0x2a), // HTC
    QColor(0x2a, 0x2e, 0x36), // Blackberry
    QColor(0x2a, 0x6c, 0xc0), // Nokia
    QColor(0x50, 0x50, 0x58), // Sony
    QColor(0x1e, 0xa3, 0xd4), // Microsoft
};
// Device makers are told apart by their initial on the tile.
const char* const kCategoryInitials[12] = { "", "", "", "", "", "A", "S", "H", "B", "N", "S", "M" };

// The groups of the popup profile menu that have no chooser page: the
// recent profiles (0), the other profiles (13) and the user's own (14).
QImage menuGroupIcon(const QColor& colour, const char* initial)
{
    QImage icon = newImage(16, 16);
    QPainter p(&icon);
    prepare(p);
    fillGlossy(p, roundedRect(QRectF(0.5, 0.5, 15, 15), 3.5), colour);
    p.setPen(Qt::white);
    p.setFont(uiFont(10));
    // The text box ends half a pixel above the picture's lower edge, which lifts the centred
    // letter by a quarter pixel. categoryIcon uses the same box, so the letters of both kinds of
    // tile line up.
    p.drawText(QRectF(0, 0, 16, 15.5), Qt::AlignCenter, QString::fromLatin1(initial));
    return icon;
}

// The id must be 1 to 12, as it indexes the tables directly; smallPictures passes exactly that
// range. Ids 1 to 5 have a case of their own, the device makers share the default.
QImage categoryIcon(int categoryId)
{
    QImage icon = newImage(16, 16);
    QPainter p(&icon);
    prepare(p);
    const QColor colour = kCategoryColours[categoryId - 1];
    const QPainterPath tile = roundedRect(QRectF(0.5, 0.5, 15, 15), 3.5);
    fillGlossy(p, tile, colour);
    // A 10-pixel box with a margin of 3 on each side. Some cases widen it to suit their shape: the
    // film to 11 pixels, the disc to 12.
    const QRectF glyph(3, 3, 10, 10);
    switch (categoryId) {
    case 1:
        drawFilm(p, glyph.adjusted(-0.5, -0.5, 0.5, 0.5), Qt::white);
        break;
    case 2:
        drawNote(p, glyph, Qt::white);
        break;
    case 3:
        p.setPen(kAction.lighter(125));
        // Smaller than the 10 used for single initials, because two letters have to fit across the
        // tile.
        p.setFont(uiFont(8));
        p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("HD"));
        break;
    case 4:
        drawDisc(p, glyph.adjusted(-1, -1, 1, 1), QColor(0xe8, 0xec, 0xf4));
        break;
    case 5:
        drawGlobe(p, glyph.adjusted(-0.5, -0.5, 0.5, 0.5), Qt::white);
        break;
    // Reached by ids 6 to 12 only, which is why the first five initials can be empty.
    default:
        p.setPen(Qt::white);
        p.setFont(uiFont(10));
        p.drawText(QRectF(0, 0, 16, 15.5), Qt::AlignCenter, QString::fromLatin1(kCategoryInitials[categoryId - 1]));
        break;
    }
    return icon;
}

// The bar under the task list: dark glass with a drop-down mark at the right,
// brighter with a cyan rim while the mouse is over it.
QImage profileBarStrips()
{
    QImage strips = newImage(489, 42);
    QPainter p(&strips);
    prepare(p);
    // The two states are stacked, each 21 pixels high: hot serves both as the flag and as the row
    // number, so the normal bar starts at 0.5 and the bright one at 21.5.
    for (int hot = 0; hot < 2; ++hot) {
        const QRectF bar(0.5, hot * 21 + 0.5, 488, 20);
        const QPainterPath shape = roundedRect(bar, 4);
        fillGlossy(p, shape, hot ? QColor(0x34, 0x5a, 0x86) : QColor(0x26, 0x34, 0x4c));
        p.setPen(QPen(hot ? kAccent : kChromeLine, 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
        // The drop-down area is 20 by 16 pixels, from 466.5 to 486.5 across. Its dividing line
        // stands one pixel further left, in white at about 16% opacity.
        const QRectF button(bar.right() - 22, bar.top() + 2, 20, bar.height() - 4);
        p.setPen(QPen(QColor(255, 255, 255, 40), 1));
        p.drawLine(QPointF(button.left() - 1, button.top()), QPointF(button.left() - 1, button.bottom()));
        QPainterPath chevron;
        chevron.moveTo(button.center().x() - 4, button.center().y() - 2);
        chevron.lineTo(button.center().x() + 4, button.center().y() - 2);
        chevron.lineTo(button.center().x(), button.center().y() + 3);
        chevron.closeSubpath();
        // Without this the pen of the dividing line would also outline the triangle.
        p.setPen(Qt::NoPen);
        p.setBrush(hot ? kAccent.lighter(130) : kTextDim);
        p.drawPath(chevron);
    }
    return strips;
}

// The meaning of the index depends on the list. In the Normal list 0 is a single film and any
// other index a pair; in the other list each index from 0 to 4 has its own symbol.
QImage taskListPicture(TaskListPictures list, int index)
{
    QImage picture = newImage(16, 16);
    QPainter p(&picture);
    prepare(p);
    const QRectF box(1, 1, 14, 14);
    // Light enough to stand out both on the list's dark field and on the
    // blue of a selected row.
    if (list == TaskListPictures::Normal) {
        if (index == 0) {
            drawFilm(p, box, QColor(0x9c, 0xd6, 0xf4));
        } else {
            // The back film covers 4 to 16 across and 1 to 13 down, the front one 1 to 13 and 3 to
            // 15. The front one is drawn second, so that it overlaps the other.
            drawFilm(p, box.translated(2, -1).adjusted(1, 1, -1, -1), QColor(0x8a, 0x9c, 0xb8));
            drawFilm(p, box.translated(-1, 1).adjusted(1, 1, -1, -1), kAction);
        }
        return picture;
    }
    switch (index) {
    case 0:
        drawFilm(p, box.adjusted(1, 1, -1, -1), QColor(0x8a, 0x9c, 0xb8));
        break;
    case 1:
        drawSparkle(p, box, QColor(0xc8, 0x6a, 0xe0));
        break;
    case 2:
        drawMergeArrows(p, box, kAction);
        break;
    case 3:
        drawScissors(p, box, QColor(0x1d, 0x9a, 0x8a));
        break;
    case 4:
        drawCropMarks(p, box, QColor(0x9c, 0xd6, 0xf4));
        break;
    // Any index above 4 gets a plain dot, so a longer list still yields a picture for each entry.
    default:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x8a, 0x90, 0x9c));
        p.drawEllipse(QPointF(8, 8), 2.5, 2.5);
        break;
    }
    return picture;
}

// The program's mark inside a progress ring that fills clockwise in tenths.
QImage trayIcon(int step)
{
    QImage icon = newImage(32, 32);
    QPainter p(&icon);
    prepare(p);
    // The pen is centred on this outline: 2.25 pixels on either side reach from 0.25 to 31.75,
    // just inside the 32-pixel icon.
    const QRectF ring(2.5, 2.5, 27, 27);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x26, 0x34, 0x4c, 220), 4.5));
    p.drawEllipse(ring);
    // Step 0 shows the dark track alone. Step 10 closes the ring and turns it green.
    if (step > 0) {
        p.setPen(QPen(step == 10 ? QColor(0x4c, 0xc8, 0x5a) : kAccent, 4.5, Qt::SolidLine, Qt::FlatCap));
        // The arc starts at twelve o'clock, and the negative span makes it run clockwise. Step 3
        // covers 3 * 36 = 108 degrees, step 10 the full 360.
        p.drawArc(ring, 90 * 16, -step * 36 * 16);
    }
    drawMark(p, QRectF(8, 8, 16, 16));
    return icon;
}

QImage soundPicture(bool muted)
{
    QImage picture = newImage(15, 12);
    QPainter p(&picture);
    prepare(p);
    drawSpeaker(p, QRectF(0.5, 0.5, 14, 11), muted ? kTextDim : kText, muted);
    return picture;
}

// One column is enough, because the gradient changes only from top to bottom.
QImage playBar()
{
    QImage bar = newImage(1, 5);
    QPainter p(&bar);
    QLinearGradient fill(0, 0, 0, 5);
    fill.setColorAt(0.0, kAccent.lighter(130));
    fill.setColorAt(1.0, kAccentDark);
    p.fillRect(QRectF(0, 0, 1, 5), fill);
    return bar;
}

// Painted at its full length, unlike playBar, because its rounded ends would be distorted if a
// narrow picture were stretched.
QImage clipRangeBar()
{
    QImage bar = newImage(399, 5);
    QPainter p(&bar);
    prepare(p);
    QLinearGradient fill(0, 0, 0, 5);
    fill.setColorAt(0.0, kAction.lighter(130));
    fill.setColorAt(1.0, kActionDark);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(0, 0, 399, 5), 2, 2);
    return bar;
}

// The start picture over the empty task list; the program paints its
// invitation to add files onto it, in its language.
// The add button of that panel sits at its centre, 60 pixels below the middle.
QImage startPicture()
{
    // With this size the centre is at (259, 129), so the add button is centred on y = 189. The
    // film and the note end at y = 82, and the dashed frame keeps 14.5 pixels from every edge; a
    // change of size has to move them all.
    QImage picture = newImage(518, 258);
    QPainter p(&picture);
    prepare(p);
    QLinearGradient back(0, 0, 0, 258);
    back.setColorAt(0.0, QColor(0x1f, 0x29, 0x3a));
    back.setColorAt(1.0, QColor(0x14, 0x1b, 0x27));
    p.fillRect(picture.rect(), back);
    p.setPen(QPen(QColor(0x45, 0x57, 0x75), 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(14.5, 14.5, 489, 229), 12, 12);
    drawFilm(p, QRectF(214, 34, 40, 48), QColor(0x45, 0x57, 0x75));
    drawNote(p, QRectF(266, 40, 36, 36), QColor(0x45, 0x57, 0x75));
    return picture;
}

// The tick of a checked box, in the accent colour.
QImage checkMark()
{
    QImage mark = newImage(9, 9);
    QPainter p(&mark);
    prepare(p);
    p.setPen(QPen(kAccent, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // drawPath would otherwise fill the open tick as if its ends were joined.
    p.setBrush(Qt::NoBrush);
    QPainterPath tick;
    tick.moveTo(1.2, 4.6);
    tick.lineTo(3.6, 7.0);
    tick.lineTo(7.8, 1.8);
    p.drawPath(tick);
    return mark;
}

// The arrow of a drop-down list: a small triangle pointing down.
QImage dropDownArrow()
{
    QImage arrow = newImage(8, 5);
    QPainter p(&arrow);
    prepare(p);
    QPainterPath triangle;
    triangle.moveTo(0, 0);
    triangle.lineTo(8, 0);
    triangle.lineTo(4, 5);
    triangle.closeSubpath();
    // fillPath uses no pen, so the triangle spans exactly the 8 by 5 picture and no outline is cut
    // off at its edges.
    p.fillPath(triangle, kAccent);
    return arrow;
}

} // namespace

NamedPictures smallPictures()
{
    NamedPictures pictures;
    for (int category = 1; category <= 12; ++category)
        pictures.emplace_back(categoryIconPath(category), categoryIcon(category));
    // Groups 0, 13 and 14 lie outside the category tables, so their colour and letter are given
    // here.
    pictures.emplace_back(categoryIconPath(0), menuGroupIcon(QColor(0x29, 0xb6, 0xd8), "R"));
    pictures.emplace_back(categoryIconPath(13), menuGroupIcon(QColor(0x6a, 0x7f, 0xa3), "O"));
    pictures.emplace_back(categoryIconPath(14), menuGroupIcon(QColor(0xd1, 0x5a, 0x2f), "U"));
    pictures.emplace_back(profileBarStripsPath(), profileBarStrips());
    for (int i = 0; i < kNormalTaskListPictureCount; ++i)
        pictures.emplace_back(
            taskListPicturePath(TaskListPictures::Normal, i), taskListPicture(TaskListPictures::Normal, i));
    for (int i = 0; i < kStateTaskListPictureCount; ++i)
        pictures.emplace_back(
            taskListPicturePath(TaskListPictures::State, i), taskListPicture(TaskListPictures::State, i));
    // Steps run from 0 to kTrayIconSteps - 1; the full green ring is included only if that count
    // is at least 11.
    for (int step = 0; step < kTrayIconSteps; ++step)
        pictures.emplace_back(trayIconPath(step), trayIcon(step));
    pictures.emplace_back(controlPicturePath("SOUND_ON"), soundPicture(false));
    pictures.emplace_back(controlPicturePath("SOUND_OFF"), soundPicture(true));
    pictures.emplace_back(controlPicturePath("PLAY_BAR"), playBar());
    pictures.emplace_back(controlPicturePath("Image_clip"), clipRangeBar());
    pictures.emplace_back(controlPicturePath("MAIN_LOGO"), startPicture());
    pictures.emplace_back(skinPicturePath("check-mark"), checkMark());
    pictures.emplace_back(skinPicturePath("drop-down-arrow"), dropDownArrow());
    return pictures;
}

// The order is small pictures, buttons, then window pictures. Both functions in the loop must
// share one signature, as the braces hold plain function pointers.
NamedPictures interfacePictures()
{
    NamedPictures all = smallPictures();
    for (auto* part : { buttonPictures, windowPictures }) {
        // Each returned list is a temporary that lives until the loop ends, so its entries can be
        // moved instead of copied.
        for (auto& named : part())
            all.push_back(std::move(named));
    }
    return all;
}

} // namespace tessaly::assets
