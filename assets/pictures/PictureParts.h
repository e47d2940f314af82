#pragma once
// The pieces the device pictures are built of, shared by every drawing of
// a device or a service.

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace tessaly::assets {

// A lit screen showing a play symbol, the common motif of every device.
void drawScreen(QPainter& p, const QRectF& screen, double radius = 1.5);

// A device's casing: rounded, glossy, with a drop shadow.
void drawBody(QPainter& p, const QRectF& rect, double radius, const QColor& colour);

// A small label in the top right corner of the drawing: the codec or the
// size that tells two pictures of one device apart. Nothing for an empty
// text.
void drawCornerChip(QPainter& p, const QString& text);

} // namespace tessaly::assets
