/*
 * Supplies the drawing tools behind the pictures: scaled images, fonts, gradients, shadows,
 * glyphs, the program's mark and four-frame button strips. The scale kept here is shared state
 * that newImage reads, so it has to be set before the images of a set are made. A painter is
 * opened on such an image and passed through prepare, after which the drawing functions work in
 * picture pixels and leave the painter's pen, brush and clip as they found them. Glyphs other than
 * the speaker fit into the largest centred square of their rectangle.
 */
#include "PictureStyle.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace tessaly::assets::style {

namespace {
// The generator is one short-lived program drawing each set of pictures in
// turn; the scale is its setting for the set being drawn.
int drawingScale = 1;
} // namespace

// Affects later newImage calls only; images made earlier keep the size and ratio they were given.
// The value must be at least 1, since a scale of 0 would make newImage return a null image.
void setDrawingScale(int scale)
{
    drawingScale = scale;
}

QImage newImage(int width, int height, const QColor& fill)
{
    // At scale 2 a 24 x 24 picture gets 48 x 48 device pixels. The premultiplied format is the one
    // QPainter blends fastest with transparency.
    QImage image(width * drawingScale, height * drawingScale, QImage::Format_ARGB32_Premultiplied);
    // The ratio makes a painter on the image map picture pixels to device pixels. Without it, a
    // drawing at scale 2 would fill just the upper left quarter.
    image.setDevicePixelRatio(drawingScale);
    // QImage leaves its pixels uninitialised, so the fill is needed even for a transparent
    // picture.
    image.fill(fill);
    return image;
}

// Render hints belong to the painter and not to the image, so each newly opened painter needs this
// call before it draws.
void prepare(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

QFont uiFont(double pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // Qt takes whole pixel sizes above zero, so 8.5 rounds to 9 and anything that rounds to 0 or
    // less becomes 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// Shrinks the font one pixel at a time until the text fits or size 6 is reached. At 6 the loop
// ends even if the text is still too wide, so a caller with a very long text must expect it to
// overrun.
QFont fittedFont(const QString& text, double width, double pixelSize, bool bold)
{
    QFont font = uiFont(pixelSize, bold);
    while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > width) {
        font.setPixelSize(font.pixelSize() - 1);
        // Small sizes are also narrowed, which saves width before more height is lost. Starting at
        // 10, the tries are 10 at normal width, then 9, 8, 7 and 6 semi-condensed; a text that
        // already fits at a starting size of 9 is not narrowed.
        if (font.pixelSize() <= 9)
            font.setStretch(QFont::SemiCondensed);
    }
    return font;
}

QPainterPath roundedRect(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// Paints the body and its outline in one pass and then lays the shine over the upper half. For a
// colour of brightness 100 the gradient runs from 135 through 100 to about 71, and the outline has
// about 57.
void fillGlossy(QPainter& painter, const QPainterPath& shape, const QColor& colour, bool gloss)
{
    const QRectF box = shape.boundingRect();
    QLinearGradient body(box.topLeft(), box.bottomLeft());
    body.setColorAt(0.0, colour.lighter(135));
    body.setColorAt(0.5, colour);
    body.setColorAt(1.0, colour.darker(140));
    painter.save();
    painter.setPen(QPen(colour.darker(175), 1.0));
    painter.setBrush(body);
    painter.drawPath(shape);
    if (gloss) {
        // The shine fades to nothing exactly at half height, where its rectangle ends, so no edge
        // shows across the middle.
        QLinearGradient shine(box.topLeft(), QPointF(box.left(), box.top() + box.height() * 0.5));
        shine.setColorAt(0.0, QColor(255, 255, 255, 110));
        shine.setColorAt(1.0, QColor(255, 255, 255, 0));
        // The shine is painted as a plain rectangle, and the clip keeps it inside round corners.
        // The restore below removes the clip again.
        painter.setClipPath(shape);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shine);
        painter.drawRect(QRectF(box.left(), box.top(), box.width(), box.height() * 0.5));
    }
    painter.restore();
}

// Stacks three faint copies of the shape to imitate a blur. With the default offset they lie 4.1,
// 3.4 and 2.7 pixels lower, and where all three overlap the black reaches about 24 percent. Call
// it before painting the shape itself, or the shadow darkens the shape.
void dropShadow(QPainter& painter, const QPainterPath& shape, double offset)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int i = 3; i >= 1; --i) {
        painter.setBrush(QColor(0, 0, 0, 22));
        painter.drawPath(shape.translated(0, offset + i * 0.7));
    }
    painter.restore();
}

void fillChrome(QPainter& painter, const QRectF& rect)
{
    QLinearGradient chrome(rect.topLeft(), rect.bottomLeft());
    chrome.setColorAt(0.0, kChromeTop);
    chrome.setColorAt(1.0, kChromeBottom);
    painter.fillRect(rect, chrome);
}

namespace {

QRectF square(const QRectF& rect, double share = 1.0)
{
    const double side = std::min(rect.width(), rect.height()) * share;
    return QRectF(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
}

// Changes the pen and brush without saving them, so callers do painter.save() first.
void solid(QPainter& painter, const QColor& colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
}

} // namespace

// The triangle spans 20 to 95 percent of the square's width, from x = 2 to 9.5 in a square of 10,
// so its bulk sits near the middle although its outline lies right of it.
void drawPlay(QPainter& painter, const QRectF& rect, const QColor& colour)
{
    const QRectF s = square(rect);
    QPainterPath path;
    path.moveTo(s.left() + s.width() * 0.2, s.top());
    path.lineTo(s.right() - s.width() * 0.05, s.center().y());
    path.lineTo(s.left() + s.width() * 0.2, s.bottom());
    path.closeSubpath();
    painter.save();
    solid(painter, colour);
    painter.drawPath(path);
    painter.restore();
}

void drawPause(QPainter& painter, const QRectF& rect, const QColor& colour)
{
    const QRectF s = square(rect);
    painter.save();
    solid(painter, colour);
    // In a square of 10 the bars cover 1.2 to 4.2 and 5.8 to 8.8, which leaves a gap of 1.6.
    const double bar = s.width() * 0.3;
    painter.drawRoundedRect(QRectF(s.left() + s.width() * 0.12, s.top(), bar, s.height()), 1, 1);
    painter.drawRoundedRect(QRectF(s.right() - s.width() * 0.12 - bar, s.top(), bar, s.height()), 1, 1);
    painter.restore();
}

void drawStop(QPainter& painter, const QRectF& rect, const QColor& colour)
{
    painter.save();
    solid(painter, colour);
    painter.drawRoundedRect(square(rect, 0.85), 1.5, 1.5);
    painter.restore();
}

void drawFolder(QPainter& painter, const QRectF& rect, const QColor& colour)
{
    const QRectF s = square(rect);
    const QRectF body(s.left(), s.top() + s.height() * 0.22, s.width(), s.height() * 0.72);
    painter.save();
    // The darker tab reaches from 10 to 40 percent of the height and the body starts at 22, so the
    // body must be drawn second to leave just the tab's top showing.
    solid(painter, colour.darker(125));
    painter.drawRoundedRect(QRectF(s.left(), s.top() + s.height() * 0.1, s.width() * 0.45, s.height() * 0.3), 1, 1);
    solid(painter, colour);
    painter.drawRoundedRect(body, 1.2, 1.2);
    painter.restore();
}

void drawCamera(QPainter& painter, const QRectF& rect, const QColor& colour)
{
    const QRectF s = square(rect);
    const QRectF body(s.left(), s.top() + s.height() * 0.25, s.width(), s.height() * 0.65);
    painter.save();
    solid(painter, colour);
    painter.drawRoundedRect(
        QRectF(s.left() + s.width() * 0.3, s.top() + s.height() * 0.1, s.width() * 0.4, s.height() * 0.25), 1, 1);
    painter.drawRoundedRect(body, 1.5, 1.5);
    // Clear mode erases the lens ring down to transparency, including whatever was painted beneath
    // the glyph. The mode must go back to SourceOver before the inner dot, or the dot would be
    // erased as well.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    const double lens = body.height() * 0.62;
    painter.drawEllipse(QPointF(body.center().x(), body.center().y()), lens / 2, lens / 2);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawEllipse(QPointF(body.center().x(), body.center().y()), lens / 4, lens / 4);
    painter.restore();
}

void drawNote(QPainter& painter, const QRectF& rect, const QColor& colour)
{
    const QRectF s = square(rect);
    painter.save();
    solid(painter, colour);
    const double head = s.width() * 0.34;
    painter.drawEllipse(QRectF(s.left() + s.width() * 0.05, s.bottom() - head * 0.85, head * 1.15, head * 0.85));
    painter.drawEllipse(QRectF(s.left() + s.width() * 0.55, s.bottom() - head * 1.05, head * 1.15, head * 0.85));
    // Each stem ends flush with the right edge of its note head. In a square of 20 the left head
    // covers 1 to 8.82 and its stem, 1.8 wide, 7.02 to 8.82. The floor of 1.2 keeps stems visible
    // in small icons.
    const double stem = std::max(1.2, s.width() * 0.09);
    painter.drawRect(
        QRectF(s.left() + s.width() * 0.05 + head * 1.15 - stem, s.top() + s.height() * 0.12, stem, s.height() * 0.78));
    painter.drawRect(QRectF(s.left() + s.width() * 0.55 + head * 1.15 - stem, s.top(), stem, s.height() * 0.75));
    QPainterPath beam;
    beam.moveTo(s.left() + s.width() * 0.05 + head * 1.15 - stem, s.top() + s.height() * 0.12);
    beam.lineTo(s.left() + s.width() * 0.55 + head * 1.15, s.top());
    beam.lineTo(s.left() + s.width() * 0.55 + head * 1.15, s.top() + s.height() * 0.2);
    beam.lineTo(s.left() + s.width() * 0.05 + head * 1.15 - stem, s.top() + s.height() * 0.32);
    beam.closeSubpath();
    painter.drawPath(beam);
    painter.restore();
}

void drawFilm(QPainter& painter, const QRectF& rect, const QColor& colour)
{
    const QRectF s = square(rect);
    const QRectF strip(s.left() + s.width() * 0.12, s.top(), s.width() * 0.76, s.height());
    painter.save();
    solid(painter, colour);
    painter.drawRoundedRect(strip, 1.2, 1.2);
    // The holes and both frames are cut out of the strip rather than painted, so they stay
    // transparent on any background colour the picture is later laid on.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    const double hole = strip.width() * 0.14;
    for (int i = 0; i < 4; ++i) {
        // The four holes per side start at 8, 32, 56 and 80 percent of the height. They end 1.4
        // hole widths in from the edge, and the frames begin at 2.2, so the cuts do not run
        // together.
        const double y = strip.top() + strip.height() * (0.08 + i * 0.24);
        painter.drawRect(QRectF(strip.left() + hole * 0.4, y, hole, hole));
        painter.drawRect(QRectF(strip.right() - hole * 1.4, y, hole, hole));
    }
    painter.drawRect(QRectF(strip.left() + hole * 2.2, strip.top() + strip.height() * 0.1, strip.width() - hole * 4.4,
        strip.height() * 0.35));
    painter.drawRect(QRectF(strip.left() + hole * 2.2, strip.top() + strip.height() * 0.55, strip.width() - hole * 4.4,
        strip.height() * 0.35));
    painter.restore();
}

void drawDisc(QPainter& painter, const QRectF& rect, const QColor& colour)
{
    const QRectF s = square(rect);
    painter.save();
    QRadialGradient sheen(s.center(), s.width() / 2);
    sheen.setColorAt(0.0, colour.lighter(160));
    sheen.setColorAt(0.7, colour);
    sheen.setColorAt(1.0, colour.darker(130));
    painter.setPen(QPen(colour.darker(170), std::max(0.8, s.width() * 0.03)));
    painter.setBrush(sheen);
    painter.drawEllipse(s.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    // The outline pen has to be off here, because in Clear mode it would erase a wider hole.
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(s.center(), s.width() * 0.12, s.height() * 0.12);
    painter.restore();
}

void drawGlobe(QPainter& painter, const QRectF& rect, const QColor& colour)
{
    // The inset leaves room for the outer half of the pen. That is enough up to a pen of 1.4,
    // which a circle 17.5 wide reaches.
    const QRectF s = square(rect).adjusted(0.7, 0.7, -0.7, -0.7);
    painter.save();
    painter.setPen(QPen(colour, std::max(1.0, s.width() * 0.08)));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(s);
    painter.drawEllipse(QRectF(s.center().x() - s.width() * 0.22, s.top(), s.width() * 0.44, s.height()));
    painter.drawLine(QPointF(s.left(), s.center().y()), QPointF(s.right(), s.center().y()));
    painter.restore();
}

void drawSpeaker(QPainter& painter, const QRectF& rect, const QColor& colour, bool muted)
{
    // The rectangle is used as it is, not squared, so the caller's proportions stretch the cone
    // and the waves.
    const QRectF s = rect;
    QPainterPath cone;
    cone.moveTo(s.left(), s.top() + s.height() * 0.32);
    cone.lineTo(s.left() + s.width() * 0.22, s.top() + s.height() * 0.32);
    cone.lineTo(s.left() + s.width() * 0.48, s.top());
    cone.lineTo(s.left() + s.width() * 0.48, s.bottom());
    cone.lineTo(s.left() + s.width() * 0.22, s.top() + s.height() * 0.68);
    cone.lineTo(s.left(), s.top() + s.height() * 0.68);
    cone.closeSubpath();
    painter.save();
    solid(painter, colour);
    painter.drawPath(cone);
    painter.setBrush(Qt::NoBrush);
    if (muted) {
        // The cross has its own red whatever colour is passed, so the muted state stands out from
        // the cone.
        painter.setPen(QPen(QColor(0xe0, 0x4a, 0x3a), 1.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(s.left() + s.width() * 0.6, s.top() + s.height() * 0.25),
            QPointF(s.right() - 0.5, s.bottom() - s.height() * 0.25));
        painter.drawLine(QPointF(s.left() + s.width() * 0.6, s.bottom() - s.height() * 0.25),
            QPointF(s.right() - 0.5, s.top() + s.height() * 0.25));
    } else {
        painter.setPen(QPen(colour, 1.3, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree from three o'clock, counterclockwise. The
        // wave therefore starts 50 degrees below the horizontal and sweeps 100 degrees to 50 above
        // it.
        painter.drawArc(
            QRectF(s.left() + s.width() * 0.3, s.top() + s.height() * 0.2, s.width() * 0.4, s.height() * 0.6), -50 * 16,
            100 * 16);
        painter.drawArc(QRectF(s.left() + s.width() * 0.25, s.top(), s.width() * 0.7, s.height()), -50 * 16, 100 * 16);
    }
    painter.restore();
}

void drawArrow(QPainter& painter, const QRectF& rect, const QColor& colour, bool pointsRight)
{
    const QRectF s = square(rect);
    QPainterPath arrow;
    // The outline is written once, pointing right in a unit square, and the transform below places
    // it.
    arrow.moveTo(0.0, 0.35);
    arrow.lineTo(0.5, 0.35);
    arrow.lineTo(0.5, 0.08);
    arrow.lineTo(1.0, 0.5);
    arrow.lineTo(0.5, 0.92);
    arrow.lineTo(0.5, 0.65);
    arrow.lineTo(0.0, 0.65);
    arrow.closeSubpath();
    QTransform place;
    place.translate(s.left(), s.top());
    if (!pointsRight) {
        // The left arrow is a mirror image: the origin moves to the right edge and x is scaled
        // negatively. With a left edge of 10 and a width of 20, the tip at x = 1 lands on 30 - 20
        // = 10. Moving and scaling must stay in this order.
        place.translate(s.width(), 0);
        place.scale(-s.width(), s.height());
    } else {
        place.scale(s.width(), s.height());
    }
    painter.save();
    solid(painter, colour);
    painter.drawPath(place.map(arrow));
    painter.restore();
}

void drawScissors(QPainter& painter, const QRectF& rect, const QColor& colour)
{
    const QRectF s = square(rect);
    painter.save();
    painter.setPen(QPen(colour, std::max(1.2, s.width() * 0.12), Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(s.left() + s.width() * 0.2, s.top()),
        QPointF(s.right() - s.width() * 0.25, s.bottom() - s.height() * 0.35));
    painter.drawLine(QPointF(s.right() - s.width() * 0.2, s.top()),
        QPointF(s.left() + s.width() * 0.25, s.bottom() - s.height() * 0.35));
    const double ring = s.width() * 0.2;
    painter.drawEllipse(QPointF(s.left() + ring, s.bottom() - ring), ring * 0.8, ring * 0.8);
    painter.drawEllipse(QPointF(s.right() - ring, s.bottom() - ring), ring * 0.8, ring * 0.8);
    painter.restore();
}

void drawCropMarks(QPainter& painter, const QRectF& rect, const QColor& colour)
{
    const QRectF s = square(rect);
    painter.save();
    // Square caps lengthen each line end by half the pen. In a square of 20 the pen is 2.6 wide,
    // so the marks reach 1.3 beyond it.
    painter.setPen(QPen(colour, std::max(1.3, s.width() * 0.13), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    QPainterPath a;
    a.moveTo(s.left() + s.width() * 0.25, s.top());
    a.lineTo(s.left() + s.width() * 0.25, s.bottom() - s.height() * 0.25);
    a.lineTo(s.right(), s.bottom() - s.height() * 0.25);
    QPainterPath b;
    b.moveTo(s.left(), s.top() + s.height() * 0.25);
    b.lineTo(s.right() - s.width() * 0.25, s.top() + s.height() * 0.25);
    b.lineTo(s.right() - s.width() * 0.25, s.bottom());
    painter.drawPath(a);
    painter.drawPath(b);
    painter.restore();
}

void drawSparkle(QPainter& painter, const QRectF& rect, const QColor& colour)
{
    const QRectF s = square(rect);
    const auto star = [&](QPointF c, double r) {
        QPainterPath p;
        p.moveTo(c.x(), c.y() - r);
        // Using the centre as the control point of all four curves pulls the sides inwards, which
        // gives the star its thin points.
        p.quadTo(c, QPointF(c.x() + r, c.y()));
        p.quadTo(c, QPointF(c.x(), c.y() + r));
        p.quadTo(c, QPointF(c.x() - r, c.y()));
        p.quadTo(c, QPointF(c.x(), c.y() - r));
        painter.drawPath(p);
    };
    painter.save();
    solid(painter, colour);
    star(QPointF(s.left() + s.width() * 0.42, s.top() + s.height() * 0.55), s.width() * 0.42);
    star(QPointF(s.right() - s.width() * 0.18, s.top() + s.height() * 0.2), s.width() * 0.2);
    painter.restore();
}

void drawMergeArrows(QPainter& painter, const QRectF& rect, const QColor& colour)
{
    const QRectF s = square(rect);
    painter.save();
    // The pen grows with the glyph but never falls below 1.3, so the arrow stays readable in small
    // icons.
    painter.setPen(QPen(colour, std::max(1.3, s.width() * 0.13), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(s.left(), s.top() + s.height() * 0.1), QPointF(s.center().x(), s.center().y()));
    painter.drawLine(QPointF(s.left(), s.bottom() - s.height() * 0.1), QPointF(s.center().x(), s.center().y()));
    painter.drawLine(QPointF(s.center().x(), s.center().y()), QPointF(s.right() - s.width() * 0.1, s.center().y()));
    painter.drawLine(QPointF(s.right() - s.width() * 0.35, s.center().y() - s.height() * 0.22),
        QPointF(s.right() - s.width() * 0.1, s.center().y()));
    painter.drawLine(QPointF(s.right() - s.width() * 0.35, s.center().y() + s.height() * 0.22),
        QPointF(s.right() - s.width() * 0.1, s.center().y()));
    painter.restore();
}

// Paints from the bottom up: tile, ring of arrows, play triangle, gloss. All measures are shares
// of the square's side, so the mark keeps its proportions at any size.
void drawMark(QPainter& painter, const QRectF& rect)
{
    const QRectF s = square(rect);
    const double w = s.width();
    painter.save();
    // Base: a rounded tile in the accent gradient.
    const QPainterPath tile = roundedRect(s.adjusted(w * 0.02, w * 0.02, -w * 0.02, -w * 0.02), w * 0.22);
    QLinearGradient base(s.topLeft(), s.bottomRight());
    base.setColorAt(0.0, kAccent);
    base.setColorAt(1.0, QColor(0x1b, 0x3c, 0x8c));
    painter.setPen(Qt::NoPen);
    painter.setBrush(base);
    painter.drawPath(tile);
    // Two turning arrows around the centre.
    const QRectF ring = s.adjusted(w * 0.17, w * 0.17, -w * 0.17, -w * 0.17);
    painter.setPen(QPen(QColor(255, 255, 255, 235), w * 0.075, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    // The two arcs run from 30 to 160 and from 210 to 340 degrees, which leaves a gap of 50
    // degrees between them on either side.
    painter.drawArc(ring, 30 * 16, 130 * 16);
    painter.drawArc(ring, 210 * 16, 130 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 235));
    const double r = ring.width() / 2;
    const QPointF c = ring.center();
    const auto head = [&](double degrees, double direction) {
        const double a = degrees * M_PI / 180.0;
        // Angles count counterclockwise as in drawArc, while y grows downwards, so the sine is
        // subtracted.
        const QPointF tip(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
        const QPointF along(-std::sin(a) * direction, -std::cos(a) * direction);
        const QPointF across(std::cos(a), -std::sin(a));
        QPainterPath p;
        p.moveTo(tip + along * (w * 0.1));
        p.lineTo(tip + across * (w * 0.09));
        p.lineTo(tip - across * (w * 0.09));
        p.closeSubpath();
        painter.drawPath(p);
    };
    head(160, -1.0);
    head(340, -1.0);
    // The play triangle in the warm action colour.
    const QRectF inner = s.adjusted(w * 0.36, w * 0.34, -w * 0.3, -w * 0.34);
    // For a side of 100 the box spans x 36 to 70 and y 34 to 66. drawPlay takes a square of 32
    // from it, which puts the triangle between x = 43.4 and 67.4.
    drawPlay(painter, inner, kAction.lighter(115));
    // Gloss.
    QLinearGradient shine(s.topLeft(), QPointF(s.left(), s.center().y()));
    shine.setColorAt(0.0, QColor(255, 255, 255, 90));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    // The tile's upper half as a shape rather than a clip, so the mark keeps
    // its corners where it is written as a drawing (the SVG icon), too.
    QPainterPath upperHalf;
    upperHalf.addRect(QRectF(s.left(), s.top(), w, w * 0.5));
    painter.setBrush(shine);
    painter.drawPath(tile.intersected(upperHalf));
    painter.restore();
}

// Works on a copy, so the image passed in is unchanged. A keepColour of 0 gives pure grey and 1
// the original colours; both factors belong between 0 and 1, because qRgba keeps just the low
// eight bits of each value.
QImage desaturated(const QImage& image, double keepColour, double opacity)
{
    // Straight alpha is needed because colour and alpha are changed independently. In
    // premultiplied form, lowering alpha alone would leave colour values above it.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = row[x];
            const int grey = qGray(p);
            const auto mix = [&](int c) { return static_cast<int>(grey + (c - grey) * keepColour); };
            // With keepColour 0.5 and opacity 0.55, an opaque pixel of 200, 100, 50 has grey 126
            // and becomes 163, 113, 88 with alpha 140.
            row[x] = qRgba(mix(qRed(p)), mix(qGreen(p)), mix(qBlue(p)), static_cast<int>(qAlpha(p) * opacity));
        }
    }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage buttonStrip(
    int frameWidth, int frameHeight, const std::function<void(QPainter&, const QRectF&, ButtonState)>& draw)
{
    QImage strip = newImage(frameWidth * 4, frameHeight);
    const ButtonState states[]
        = { ButtonState::Normal, ButtonState::Hover, ButtonState::Pressed, ButtonState::Disabled };
    for (int i = 0; i < 4; ++i) {
        // Each state gets an image of its own, so a drawing that overruns its frame or erases with
        // Clear mode cannot touch its neighbours.
        QImage frame = newImage(frameWidth, frameHeight);
        {
            // The inner block ends this painter before the frame is replaced or copied; an image
            // must not be reassigned while a painter is active on it.
            QPainter painter(&frame);
            prepare(painter);
            draw(painter, QRectF(0, 0, frameWidth, frameHeight), states[i]);
        }
        if (states[i] == ButtonState::Disabled)
            frame = desaturated(frame, 0.0, 0.55);
        QPainter painter(&strip);
        // Positions are in picture pixels. At scale 2, frame 1 of a 24 pixel wide button goes to x
        // = 24, which is device pixel 48.
        painter.drawImage(frameWidth * i, 0, frame);
    }
    return strip;
}

} // namespace tessaly::assets::style
