/*
 * Titles the crop dialog and rules out any resizing.
 */
#include "TForm_crop.h"

TForm_crop::TForm_crop(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Crop"));
    setFixedSize(615, 365);
}
