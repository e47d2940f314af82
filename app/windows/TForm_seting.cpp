/*
 * Titles the profile settings dialog and pins its dimensions.
 */
#include "TForm_seting.h"

TForm_seting::TForm_seting(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Profile settings"));
    setFixedSize(482, 332);
}
