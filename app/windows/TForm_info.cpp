/*
 * Titles the source information dialog and fixes its size.
 */
#include "TForm_info.h"

TForm_info::TForm_info(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Information"));
    setFixedSize(482, 550);
}
