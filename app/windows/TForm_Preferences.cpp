/*
 * Titles the preferences dialog and keeps users from resizing it.
 */
#include "TForm_Preferences.h"

TForm_Preferences::TForm_Preferences(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Preferences"));
    setFixedSize(482, 420);
}
