/*
 * Titles the batch progress dialog and fixes its size against resizing.
 */
#include "TForm_Convert.h"

TForm_Convert::TForm_Convert(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Converting"));
    setFixedSize(600, 361);
}
