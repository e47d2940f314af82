#pragma once
// The program's one look: a dark navy skin with a cyan accent, given to
// every window through the application's palette and style sheet. Window
// backgrounds are the pictures drawn at build time, chosen by window class.

#include "ProgramFolder.h"

#include <QColor>
#include <QPalette>
#include <QString>

#include <string>

// The style sheet for the program folder (absolute, UTF-8, with a trailing
// separator), whose pictures it names.
QString ThemeStyleSheet(const std::string& programFolder);
QPalette ThemePalette();
// The accent colour, which marks the control that has the keyboard focus.
QColor ThemeAccent();

// Sets the style, palette and style sheet of the running application.
void ApplyTheme(const tessaly::settings::ProgramFolder& programFolder);
