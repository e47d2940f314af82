#pragma once
// Draws the whole chooser into its off-screen image: the panel outline, the
// thirteen tabs and the current page's sprites.

#include "ChooserPages.h"

#include <QSize>

// Sizes the image to the canvas and redraws everything on it. current is
// the engine of the page shown; it draws on the same image. The image has
// devicePixelRatio device pixels per canvas pixel (the screen's), so the
// chooser is as sharp as the screen.
void PaintChooser(QImage& bitmap, QSize canvas, const ChooserPageArray& pages, const TSpriteEngine& current,
    qreal devicePixelRatio = 1.0);

// "Tahoma" 9 point where it exists, else the nearest sans face.
QFont ChooserFont();
