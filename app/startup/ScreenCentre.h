#pragma once
// Placement of windows centred on the screen: each half is truncated toward
// zero before subtracting, so an odd size leans the same way every time.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

QPoint CentredTopLeft(const QRect& screen, const QSize& window);

// Moves the window to the centre of its screen (the primary one while it has
// none yet).
void CentreOnScreen(QWidget& window);
