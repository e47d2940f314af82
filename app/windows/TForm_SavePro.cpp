/*
 * Titles the small profile name dialog and fixes its size.
 */
#include "TForm_SavePro.h"

TForm_SavePro::TForm_SavePro(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Save Profile As"));
    setFixedSize(340, 145);
}
