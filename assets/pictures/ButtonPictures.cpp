// The four-frame strips of every image button, named by window and control.

#include "InterfacePictures.h"

#include "PictureStyle.h"
#include "tessaly/common/AssetPaths.h"

#include <QPainter>

namespace tessaly::assets {
namespace {

using namespace style;
using Glyph = void (*)(QPainter&, const QRectF&, const QColor&);

// Hover alone gets pure white; all other states share one pale tone, so between a normal and a
// pressed glyph button the difference lies in the face and not in the mark's colour.
QColor glyphColour(ButtonState state)
{
    return state == ButtonState::Hover ? QColor(0xff, 0xff, 0xff) : QColor(0xe4, 0xe8, 0xf0);
}

// The dark glass face shared by every button; the hover frame gets the cyan
// rim, the pressed frame sinks one pixel.
QRectF drawFace(QPainter& p, const QRectF& frame, ButtonState state, double radius, const QColor& base = kChromeTop)
{
    // The half pixel puts the one-pixel rim on pixel centres. The bottom gives up one pixel more,
    // as room for the pressed shift: in a frame 31 high the face runs from 0.5 to 29.5, and
    // pressed from 1.5 to 30.5, which still keeps the rim inside.
    QRectF face = frame.adjusted(0.5, 0.5, -0.5, -1.5);
    if (state == ButtonState::Pressed)
        face.translate(0, 1);
    const QPainterPath shape = roundedRect(face, radius);
    // Both variants are derived from the base, so a button with another base colour keeps the same
    // steps. The factors are percentages: darker(125) divides the brightness by 1.25.
    const QColor fill = state == ButtonState::Hover ? base.lighter(135)
        : state == ButtonState::Pressed             ? base.darker(125)
                                                    : base;
    fillGlossy(p, shape, fill, state != ButtonState::Pressed);
    // The rim follows the fill, which would otherwise cover its inner half. The brush is switched
    // off because drawPath would also fill the shape and hide the glossy face.
    p.setPen(QPen(state == ButtonState::Hover ? kAccent : kChromeLine, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    return face;
}

// The glyph gets a square box centred on the face, with glyphShare taken from the shorter side. A
// 33 by 31 frame leaves a face of 32 by 29, so a share of 0.45 gives a box of about 13 pixels.
QImage glyphButton(int width, int height, Glyph glyph, double glyphShare)
{
    return buttonStrip(width, height, [=](QPainter& p, const QRectF& frame, ButtonState state) {
        // The face comes back already shifted when pressed; placing the glyph by it, not by the
        // frame, makes the mark sink together with the button.
        const QRectF face = drawFace(p, frame, state, std::min(width, height) * 0.25);
        const double side = std::min(face.width(), face.height()) * glyphShare;
        glyph(p, QRectF(face.center().x() - side / 2, face.center().y() - side / 2, side, side), glyphColour(state));
    });
}

// The face of a button whose mark and words the program paints at run time,
// in its language, beside each other and centred together.
QImage captionFace(int width, int height, const QColor& base = kChromeTop)
{
    // The corner radius follows the height, 9.6 for a height of 32 and 12 for 40. The returned
    // face is not needed, since no glyph is placed on it here.
    return buttonStrip(width, height,
        [=](QPainter& p, const QRectF& frame, ButtonState state) { drawFace(p, frame, state, height * 0.3, base); });
}

// An opening bracket with a play triangle to its right. All positions are shares of the box, so
// the mark scales with the button; only the line width has a floor, reached when the box is
// narrower than about 10.7 pixels.
void drawMarkStart(QPainter& p, const QRectF& r, const QColor& c)
{
    // The bracket's pen is confined to this block, so drawPlay starts from the painter state the
    // caller left.
    p.save();
    p.setPen(QPen(c, std::max(1.5, r.width() * 0.14), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // A polyline is stroked but neither closed nor filled, so the bracket stays open whatever
    // brush is set.
    p.drawPolyline(
        QPolygonF({ QPointF(r.left() + r.width() * 0.45, r.top()), QPointF(r.left() + r.width() * 0.1, r.top()),
            QPointF(r.left() + r.width() * 0.1, r.bottom()), QPointF(r.left() + r.width() * 0.45, r.bottom()) }));
    p.restore();
    drawPlay(p, r.adjusted(r.width() * 0.4, r.height() * 0.2, 0, -r.height() * 0.2), c);
}

// The bracket of drawMarkStart mirrored, with its upright at 90% of the width. The stop sign takes
// the left half of the box and the middle half of its height.
void drawMarkEnd(QPainter& p, const QRectF& r, const QColor& c)
{
    p.save();
    p.setPen(QPen(c, std::max(1.5, r.width() * 0.14), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolyline(
        QPolygonF({ QPointF(r.left() + r.width() * 0.55, r.top()), QPointF(r.right() - r.width() * 0.1, r.top()),
            QPointF(r.right() - r.width() * 0.1, r.bottom()), QPointF(r.left() + r.width() * 0.55, r.bottom()) }));
    p.restore();
    drawStop(p, r.adjusted(0, r.height() * 0.25, -r.width() * 0.5, -r.height() * 0.25), c);
}

// Brackets on both edges of the box, with arms a fifth of the width long. The play triangle keeps
// to the span from 25% to 80%, between the arms.
void drawPlayRange(QPainter& p, const QRectF& r, const QColor& c)
{
    p.save();
    p.setPen(QPen(c, std::max(1.3, r.width() * 0.11), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolyline(QPolygonF({ QPointF(r.left() + r.width() * 0.2, r.top()), QPointF(r.left(), r.top()),
        QPointF(r.left(), r.bottom()), QPointF(r.left() + r.width() * 0.2, r.bottom()) }));
    p.drawPolyline(QPolygonF({ QPointF(r.right() - r.width() * 0.2, r.top()), QPointF(r.right(), r.top()),
        QPointF(r.right(), r.bottom()), QPointF(r.right() - r.width() * 0.2, r.bottom()) }));
    p.restore();
    drawPlay(p, r.adjusted(r.width() * 0.25, r.height() * 0.2, -r.width() * 0.2, -r.height() * 0.2), c);
}

void drawBrowse(QPainter& p, const QRectF& r, const QColor& c)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // Dot centres fall at 15%, 50% and 85% of the width. Both radii are taken from the width, so
    // the dots stay round in a box that is not square.
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(r.left() + r.width() * (0.15 + i * 0.35), r.center().y() + r.height() * 0.15),
            r.width() * 0.11, r.width() * 0.11);
    p.restore();
}

// The Glyph signature has no room for a direction, so this function and drawLeft each fix
// drawArrow's last argument and can then be passed to glyphButton.
void drawRight(QPainter& p, const QRectF& r, const QColor& c)
{
    drawArrow(p, r, c, true);
}
void drawLeft(QPainter& p, const QRectF& r, const QColor& c)
{
    drawArrow(p, r, c, false);
}

// The convert button: a round orange face with the turning arrows; its word,
// in the band under them, is painted by the program in its language.
QImage runButton()
{
    return buttonStrip(78, 78, [](QPainter& p, const QRectF& frame, ButtonState state) {
        // In a 78-pixel frame this leaves a face of 72 by 71; the wider margin below takes up the
        // pressed shift.
        QRectF face = frame.adjusted(3, 3, -3, -4);
        if (state == ButtonState::Pressed)
            face.translate(0, 1);
        QPainterPath round;
        round.addEllipse(face);
        // Drawn after the shift, so the shadow moves with the face, and before the fill, which
        // then covers the part under the button.
        dropShadow(p, round, 1.5);
        const QColor base = state == ButtonState::Hover ? kAction.lighter(118)
            : state == ButtonState::Pressed             ? kActionDark
                                                        : kAction;
        fillGlossy(p, round, base, state != ButtonState::Pressed);
        p.setPen(QPen(state == ButtonState::Hover ? QColor(0xff, 0xe0, 0xb0) : kActionDark.darker(120), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(face);
        // Arrows around a play symbol, as in the program's mark.
        const QRectF ring = face.adjusted(14, 12, -14, -16);
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::FlatCap));
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // The arcs cover 40 to 160 and 220 to 340 degrees, leaving two gaps of 60 degrees at the
        // sides.
        p.drawArc(ring, 40 * 16, 120 * 16);
        p.drawArc(ring, 220 * 16, 120 * 16);
        drawPlay(p, ring.adjusted(ring.width() * 0.34, ring.height() * 0.3, -ring.width() * 0.26, -ring.height() * 0.3),
            Qt::white);
    });
}

// A range handle of the clip window: a small pointer standing on the track.
QImage rangeHandle()
{
    // Unlike the other buttons, the pressed handle changes only its colour and does not move. The
    // shoulders sit 4 pixels above the tip and the half width is also 4, so the point has
    // 45-degree sides.
    return buttonStrip(9, 13, [](QPainter& p, const QRectF& frame, ButtonState state) {
        QPainterPath pointer;
        pointer.moveTo(frame.left() + 0.5, frame.top() + 0.5);
        pointer.lineTo(frame.right() - 0.5, frame.top() + 0.5);
        pointer.lineTo(frame.right() - 0.5, frame.bottom() - 4.5);
        pointer.lineTo(frame.center().x(), frame.bottom() - 0.5);
        pointer.lineTo(frame.left() + 0.5, frame.bottom() - 4.5);
        pointer.closeSubpath();
        const QColor base = state == ButtonState::Hover ? kAction.lighter(125)
            : state == ButtonState::Pressed             ? kActionDark
                                                        : kAction;
        p.setPen(QPen(kActionDark.darker(130), 1));
        p.setBrush(base);
        p.drawPath(pointer);
    });
}

} // namespace

// Pairs each strip with a path made from its window and control names. The names therefore have to
// be kept letter for letter; a changed one stores the strip under another path. Sizes are per
// frame, and the last number of a glyph button is the glyph's share of the face.
NamedPictures buttonPictures()
{
    const QColor accentBase = kAccentDark;
    NamedPictures pictures;
    const auto add = [&](const char* window, const char* button, QImage strip) {
        pictures.emplace_back(buttonStripPath(window, button), std::move(strip));
    };
    // Main window.
    add("TForm1", "LumoButton_play", glyphButton(33, 31, drawPlay, 0.45));
    add("TForm1", "LumoButton_pause", glyphButton(33, 31, drawPause, 0.42));
    add("TForm1", "LumoButton_stop", glyphButton(33, 31, drawStop, 0.4));
    add("TForm1", "LumoButton_shot", glyphButton(38, 22, drawCamera, 0.75));
    add("TForm1", "LumoButton_open", glyphButton(38, 22, drawFolder, 0.7));
    add("TForm1", "LumoButton_ADD1", captionFace(83, 32));
    add("TForm1", "LumoButton_remove", captionFace(83, 32));
    add("TForm1", "LumoButton5", glyphButton(23, 20, drawBrowse, 0.65));
    add("TForm1", "LumoButton_RUN", runButton());
    add("TForm1", "LumoButton_add", captionFace(160, 40, accentBase));
    // Clip window.
    add("TForm_clip", "LumoButton_play", glyphButton(33, 31, drawPlay, 0.45));
    add("TForm_clip", "LumoButton_pause", glyphButton(33, 31, drawPause, 0.42));
    add("TForm_clip", "LumoButton_stop", glyphButton(33, 31, drawStop, 0.4));
    add("TForm_clip", "LumoButton_play1", glyphButton(33, 31, drawPlayRange, 0.55));
    add("TForm_clip", "LumoButton1", glyphButton(33, 31, drawMarkStart, 0.5));
    add("TForm_clip", "LumoButton2", glyphButton(33, 31, drawMarkEnd, 0.5));
    // Both ends of the range get the same picture, since the pointer is symmetrical.
    add("TForm_clip", "LumoButton_start", rangeHandle());
    add("TForm_clip", "LumoButoon_end", rangeHandle());
    // Merge window.
    add("TForm_Merge", "LumoButton_1", glyphButton(40, 32, drawRight, 0.55));
    add("TForm_Merge", "LumoButton2", glyphButton(40, 32, drawLeft, 0.55));
    // Preferences.
    add("TForm_Preferences", "LumoButton1", glyphButton(23, 20, drawBrowse, 0.65));
    add("TForm_Preferences", "LumoButton2", glyphButton(23, 20, drawBrowse, 0.65));
    return pictures;
}

} // namespace tessaly::assets
