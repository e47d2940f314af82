#include "TForm_About.h"

TForm_About::TForm_About(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(375, 240);
}
