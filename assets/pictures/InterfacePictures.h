#pragma once
// The pictures of the windows, each with its path in the program folder.

#include <QImage>

class QPainter;

#include <string>
#include <utility>
#include <vector>

namespace tessaly::assets {

using NamedPictures = std::vector<std::pair<std::string, QImage>>;

// Category icons, the profile bar, task-list pictures, tray icons, the skin's
// marks and the small control pictures.
NamedPictures smallPictures();
// The image-button strips of every window.
NamedPictures buttonPictures();
// Splash logo, application icons and window backgrounds.
NamedPictures windowPictures();
// The application icon's mark on a size x size square, on any paint device.
void drawApplicationMark(QPainter& painter, int size);

NamedPictures interfacePictures();

} // namespace tessaly::assets
