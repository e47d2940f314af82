/*
 * Paints a button's words, with a plus or minus mark if asked, into the frames of its picture
 * strip. CaptionedStrip works on a converted copy: DrawCaption paints the first three frames
 * straight into it, while the disabled caption goes onto a transparent layer that LayGreyed then
 * blends in. DrawCaption chooses between the two layouts, and both get their font from FittedFont.
 * Painting counts in logical units and blending in device pixels, so the frame width is held in
 * both.
 */
#include "ButtonCaption.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tessaly::widgets {
namespace {

// The values double as frame positions in the strip, so their order has to stay that of the
// pictures.
enum class Frame { Normal, Hover, Pressed, Disabled };

QFont CaptionFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// The design's font, or a smaller one where the text would not fit into width.
QFont FittedFont(const QString& text, double width, double pixelSize)
{
    QFont font = CaptionFont(std::max(1, static_cast<int>(std::lround(pixelSize))));
    // The width is measured again at each size, as the narrower stretch from 9 pixels down changes
    // it too. At 6 pixels the loop ends whether or not the text fits.
    while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > width) {
        font.setPixelSize(font.pixelSize() - 1);
        if (font.pixelSize() <= 9)
            font.setStretch(QFont::SemiCondensed);
    }
    return font;
}

void DrawMark(QPainter& painter, CaptionMark mark, const QRectF& square, const QColor& colour)
{
    if (mark == CaptionMark::None)
        return;
    const double bar = square.width() * 0.26;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(square.left(), square.center().y() - bar / 2, square.width(), bar), 1, 1);
    if (mark == CaptionMark::Plus)
        painter.drawRoundedRect(QRectF(square.center().x() - bar / 2, square.top(), bar, square.height()), 1, 1);
    painter.restore();
}

void DrawBesideMark(QPainter& painter, const ButtonCaption& caption, const QRectF& frame, const QColor& colour)
{
    const QRectF face = frame.adjusted(0.5, 0.5, -0.5, -1.5);
    const double side = face.height() * 0.42;
    // The mark's side plus 6 units of space, taken off the room for the text. A frame 30 high has
    // a face 28 high, so the mark is 11.76, the gap 17.76 and the font starts at 12 pixels.
    const double gap = caption.mark == CaptionMark::None ? 0 : side + 6;
    const QFont font = FittedFont(caption.text, face.width() - 4 - gap, face.height() * 0.42);
    const double textWidth = QFontMetricsF(font).horizontalAdvance(caption.text);
    // Mark and words are centred as one block; without a mark the gap is 0 and the words alone are
    // centred.
    const double left = face.center().x() - (gap + textWidth) / 2;
    DrawMark(painter, caption.mark, QRectF(left, face.center().y() - side / 2, side, side), colour);
    painter.setPen(colour);
    painter.setFont(font);
    painter.drawText(QRectF(left + gap, face.top(), textWidth + 2, face.height()), Qt::AlignVCenter, caption.text);
}

void DrawUnderSymbol(QPainter& painter, const ButtonCaption& caption, const QRectF& frame)
{
    const QRectF face = frame.adjusted(3, 3, -3, -4);
    // The band's width where it crosses the round face.
    const QFont font = FittedFont(caption.text, face.width() * 0.72, 10);
    painter.setPen(Qt::white);
    painter.setFont(font);
    painter.drawText(QRectF(face.left(), face.bottom() - 17, face.width(), 12), Qt::AlignCenter, caption.text);
}

void DrawCaption(QPainter& painter, const ButtonCaption& caption, QRectF frame, Frame state)
{
    // The caption sinks by one logical unit in the pressed frame; frame is a copy, so the caller's
    // stays put.
    if (state == Frame::Pressed)
        frame.translate(0, 1);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (caption.layout == CaptionLayout::UnderSymbol) {
        DrawUnderSymbol(painter, caption, frame);
        return;
    }
    // The disabled frame takes the pale colour as well, since LayGreyed turns it grey afterwards.
    DrawBesideMark(
        painter, caption, frame, state == Frame::Hover ? QColor(0xff, 0xff, 0xff) : QColor(0xe4, 0xe8, 0xf0));
}

// The disabled frame as the generator greys a whole frame: the caption laid
// on the face, then everything grey and at 55 % opacity. The face in the
// strip is greyed already, so the caption's grey is laid on it with the
// face showing through by the caption's own coverage and the caption
// itself faded.
void LayGreyed(QImage& strip, const QImage& layer, int left)
{
    constexpr double kOpacity = 0.55;
    for (int y = 0; y < layer.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        auto* target = reinterpret_cast<QRgb*>(strip.scanLine(y)) + left;
        for (int x = 0; x < layer.width(); ++x) {
            const double cover = qAlpha(source[x]) / 255.0;
            if (cover == 0)
                continue;
            // The grey is taken from the caption's true colour, then multiplied by its coverage
            // again, as the target's pixels are premultiplied.
            const double grey = qGray(qUnpremultiply(source[x])) * cover;
            // Where the pale caption covers a pixel fully, its grey 231 gives 231 * 0.55, rounded
            // to 127, and alpha becomes 140; nothing of the face remains there.
            const auto mix = [&](int below, double above) {
                return std::clamp(static_cast<int>(std::lround(below * (1 - cover) + above * kOpacity)), 0, 255);
            };
            const QRgb below = target[x];
            target[x] = qRgba(mix(qRed(below), grey), mix(qGreen(below), grey), mix(qBlue(below), grey),
                mix(qAlpha(below), 255 * cover));
        }
    }
}

} // namespace

QImage CaptionedStrip(const QImage& faceStrip, const ButtonCaption& caption)
{
    // With no text the strip comes back unchanged in its own format, and a mark is not drawn
    // either.
    if (faceStrip.isNull() || caption.text.isEmpty())
        return faceStrip;
    QImage strip = faceStrip.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qreal ratio = faceStrip.devicePixelRatio();
    strip.setDevicePixelRatio(ratio);
    // In device pixels: a strip 400 wide at ratio 2 has frames of 100, each 50 logical units wide,
    // and its disabled frame starts at pixel 300.
    const int frameWidth = strip.width() / 4;
    const QRectF frame(0, 0, frameWidth / ratio, strip.height() / ratio);
    QPainter painter(&strip);
    for (const Frame state : { Frame::Normal, Frame::Hover, Frame::Pressed }) {
        painter.save();
        painter.translate(static_cast<int>(state) * frame.width(), 0);
        DrawCaption(painter, caption, frame, state);
        painter.restore();
    }
    QImage disabled(frameWidth, strip.height(), QImage::Format_ARGB32_Premultiplied);
    disabled.setDevicePixelRatio(ratio);
    disabled.fill(Qt::transparent);
    {
        // The block ends this painter before LayGreyed reads the layer.
        QPainter layer(&disabled);
        DrawCaption(layer, caption, frame, Frame::Disabled);
    }
    // Painting on the strip has to end before LayGreyed writes its pixels directly.
    painter.end();
    LayGreyed(strip, disabled, 3 * frameWidth);
    return strip;
}

} // namespace tessaly::widgets
