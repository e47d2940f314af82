/*
 * Titles the merge dialog and holds it at one size.
 */
#include "TForm_Merge.h"

TForm_Merge::TForm_Merge(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Merge"));
    setFixedSize(688, 436);
}
