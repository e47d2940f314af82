#pragma once
// The program's one look: a dark navy skin with a cyan accent, given to
// every window through the application's palette and style sheet. Window
// backgrounds are the pictures drawn at build time, chosen by window class.

#include "ProgramFolder.h"

#include <QPalette>
#include <QString>

// The style sheet for a program folder whose pictures live under
// picturesFolder (absolute, ending without a separator).
QString ThemeStyleSheet(const QString& picturesFolder);
QPalette ThemePalette();

// Sets the style, palette and style sheet of the running application.
void ApplyTheme(const tessaly::settings::ProgramFolder& programFolder);
