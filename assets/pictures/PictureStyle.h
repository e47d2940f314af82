#pragma once
// The one visual style of every picture the program ships: a deep navy
// window chrome with a cyan accent and a warm orange for the main action,
// soft vertical gradients, a thin top gloss, round corners and DejaVu Sans.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

namespace tessaly::assets::style {

// Palette.
inline const QColor kChromeTop { 0x2c, 0x3a, 0x52 };
inline const QColor kChromeBottom { 0x16, 0x1e, 0x2c };
inline const QColor kChromeLine { 0x45, 0x57, 0x75 };
inline const QColor kAccent { 0x29, 0xb6, 0xd8 };
inline const QColor kAccentDark { 0x14, 0x7c, 0xa6 };
inline const QColor kAction { 0xf5, 0x8a, 0x1f };
inline const QColor kActionDark { 0xc2, 0x56, 0x0c };
inline const QColor kText { 0xf8, 0xf8, 0xf8 };
inline const QColor kTextDim { 0xb9, 0xb9, 0xb9 };
inline const QColor kCanvas { 0xed, 0xee, 0xf2 }; // the chooser panel's colour
inline const QColor kInk { 0x2a, 0x30, 0x3c };

// A picture of width x height picture pixels, made of that many device
// pixels times the drawing scale, which painters on it work in picture
// pixels: the same drawing code makes the picture for a scale of 1 and its
// sharp twin for a screen scaled by 2.
QImage newImage(int width, int height, const QColor& fill = Qt::transparent);

// Device pixels per picture pixel of the pictures made from now on (1 or
// 2); 1 until set.
void setDrawingScale(int scale);

// A painter with antialiasing for shapes and text.
void prepare(QPainter& painter);

QFont uiFont(double pixelSize, bool bold = true);
// The largest font up to pixelSize at which text fits into width.
QFont fittedFont(const QString& text, double width, double pixelSize, bool bold = true);

QPainterPath roundedRect(const QRectF& rect, double radius);

// A vertical gradient from the colour lightened at the top to it darkened
// at the bottom, with a thin gloss on the upper half.
void fillGlossy(QPainter& painter, const QPainterPath& shape, const QColor& colour, bool gloss = true);
// A soft dark shadow under shape, offset downwards.
void dropShadow(QPainter& painter, const QPainterPath& shape, double offset = 2.0);

// The window chrome gradient over rect.
void fillChrome(QPainter& painter, const QRectF& rect);

// Glyphs, drawn in colour centred in rect.
void drawPlay(QPainter& painter, const QRectF& rect, const QColor& colour);
void drawPause(QPainter& painter, const QRectF& rect, const QColor& colour);
void drawStop(QPainter& painter, const QRectF& rect, const QColor& colour);
void drawFolder(QPainter& painter, const QRectF& rect, const QColor& colour);
void drawCamera(QPainter& painter, const QRectF& rect, const QColor& colour);
void drawNote(QPainter& painter, const QRectF& rect, const QColor& colour);
void drawFilm(QPainter& painter, const QRectF& rect, const QColor& colour);
void drawDisc(QPainter& painter, const QRectF& rect, const QColor& colour);
void drawGlobe(QPainter& painter, const QRectF& rect, const QColor& colour);
void drawSpeaker(QPainter& painter, const QRectF& rect, const QColor& colour, bool muted);
void drawArrow(QPainter& painter, const QRectF& rect, const QColor& colour, bool pointsRight);
void drawScissors(QPainter& painter, const QRectF& rect, const QColor& colour);
void drawCropMarks(QPainter& painter, const QRectF& rect, const QColor& colour);
void drawSparkle(QPainter& painter, const QRectF& rect, const QColor& colour);
void drawMergeArrows(QPainter& painter, const QRectF& rect, const QColor& colour);
// The program's mark: a film frame ring around a play triangle, with two
// turning arrows (conversion).
void drawMark(QPainter& painter, const QRectF& rect);

enum class ButtonState { Normal, Hover, Pressed, Disabled };

// The four frames of an image button side by side (normal, hover, pressed,
// disabled), each drawn by draw into its frame rectangle. The disabled frame
// is greyed after drawing.
QImage buttonStrip(
    int frameWidth, int frameHeight, const std::function<void(QPainter&, const QRectF&, ButtonState)>& draw);

QImage desaturated(const QImage& image, double keepColour, double opacity);

} // namespace tessaly::assets::style
