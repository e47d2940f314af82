/*
 * Titles the update dialog and locks its width and height.
 */
#include "TForm_Update.h"

TForm_Update::TForm_Update(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Updating"));
    setFixedSize(360, 150);
}
