#pragma once
// The fixed addresses of the Help menu and the About box, and the places
// derived from them.

#include <QPoint>
#include <QString>

inline constexpr const char* kHomePageAddress = "https://www.brixelsoft.example/";
inline constexpr const char* kProductPageAddress = "https://www.brixelsoft.example/tessaly-pro/";
inline constexpr const char* kSupportAddress = "support@brixelsoft.example";
inline constexpr const char* kProgramVersion = "5.0";

// The help page in the program folder (folderWithSeparator ends in "/").
QString HelpFilePath(const QString& folderWithSeparator);
QString SupportMailLink();

// Where Tools > "Add Profile" and the list's "Change Profile" open the popup
// profile menu: relative to the profile bar's place in the window and the
// window's place on the screen.
QPoint AddProfileMenuPoint(QPoint profileBarTopLeft, QPoint windowTopLeft);
// Where Button_profile opens it: above the button.
QPoint ProfileButtonMenuPoint(QPoint buttonTopLeft, QPoint windowTopLeft);
