/*
 * Titles the clip dialog, taller than wide, and fixes its size.
 */
#include "TForm_clip.h"

TForm_clip::TForm_clip(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Clip"));
    setFixedSize(440, 567);
}
