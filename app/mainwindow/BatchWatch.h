#pragma once
// Whether the user sees a batch end: one of the batch's windows is shown,
// not minimised, and the desktop's active window. A batch that ends in the
// tray, minimised or behind another program's window is told to the desktop
// instead.

#include <QWidget>

#include <initializer_list>

bool BatchWatched(bool inTray, std::initializer_list<const QWidget*> windows);
