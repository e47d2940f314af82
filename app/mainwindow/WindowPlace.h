#pragma once
// The main window's place on the desktop, kept in Setup.ini [Window]. A
// place is used again only while the window's title bar would lie on one of
// the screens, so a screen unplugged since never hides the window.

#include "IniFile.h"

#include <QList>
#include <QPoint>
#include <QRect>

#include <optional>

class QWidget;

// True when the top edge of the frame, from its left corner to its middle,
// lies within one screen's area.
bool TitleBarOnAScreen(const QRect& frame, const QList<QRect>& screens);

std::optional<QPoint> RememberedPlace(const tessaly::settings::IniFile& setup);
// Moves the window to its remembered place; false (and the window stays)
// when there is none or it lies on no screen.
bool RestorePlace(QWidget& window, const tessaly::settings::IniFile& setup);
// Throws IniWriteError when Setup.ini cannot be written.
void RememberPlace(const QWidget& window, const tessaly::settings::IniFile& setup);
