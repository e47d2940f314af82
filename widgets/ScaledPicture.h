#pragma once
// The pictures of the windows for the screen they show on. The asset
// generator draws each picture also at twice its pixels, as
// "<name>@2x.png" beside "<name>.png", Qt's naming for pictures of device
// pixel ratio 2; on a screen scaled above 1 the twin is loaded with that
// ratio (Qt's image reader sets it from the name): painters and labels draw
// it at the picture's own size, with every pixel of the twin. Style sheets
// find the twins of the pictures they name by themselves.
//
// Code that cuts a picture into parts (button frames, strips) works in the
// picture's device pixels and gives each part the picture's ratio.

#include <QImage>
#include <QString>

namespace tessaly::widgets {

// The picture at path for screens of the given device pixel ratio: the 2x
// twin when the ratio is above 1 and the twin exists, else the picture
// itself (a missing file gives a null image, as QImage does).
QImage LoadScaledPicture(const QString& path, qreal devicePixelRatio);
// For the program's screens (the highest ratio among them).
QImage LoadScaledPicture(const QString& path);

} // namespace tessaly::widgets
