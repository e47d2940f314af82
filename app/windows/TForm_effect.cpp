/*
 * Titles the effect dialog and gives it one unchanging size.
 */
#include "TForm_effect.h"

TForm_effect::TForm_effect(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Effect"));
    setFixedSize(615, 375);
}
