/*
 * Lays out the About box and turns two labels into links. The constructor places the controls by
 * fixed coordinates, fills in the version and addresses, and connects both labels to shared hover
 * handlers but to separate click handlers. A click passes the label's own text to the shell, so
 * the text shown is also the address opened. Each colour change goes through SetColour(), which
 * keeps the style and the recorded colour in step.
 */
#include "TForm_About.h"

#include "mainwindow/HelpLinks.h"

TForm_About::TForm_About(tessaly::platform::Shell& shell, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , shell_(shell)
{
    setObjectName(QStringLiteral("Form_About"));
    setWindowTitle(tr("About"));
    setFixedSize(375, 240);

    Label3.setGeometry(100, 118, 60, 18);
    ver.setText(QString::fromUtf8(kProgramVersion));
    ver.setGeometry(160, 118, 60, 18);
    ver.setStyleSheet(QStringLiteral("color: #f8f8f8; font-weight: bold;"));
    Label1.setText(QString::fromUtf8(kSupportAddress));
    Label1.setGeometry(100, 146, 250, 18);
    Label2.setText(QString::fromUtf8(kHomePageAddress));
    Label2.setGeometry(100, 170, 250, 18);
    for (TLumoImage* label : { &Label1, &Label2 }) {
        QFont font = label->font();
        font.setUnderline(true);
        label->setFont(font);
        label->setCursor(Qt::PointingHandCursor);
        SetColour(*label, AddressColour(false));
        // The label pointer is captured by value, since the loop variable is gone by the time the
        // mouse enters.
        connect(label, &TLumoImage::OnMouseEnter, this, [this, label] { Label1MouseEnter(*label); });
        connect(label, &TLumoImage::OnMouseLeave, this, [this, label] { Label1MouseLeave(*label); });
    }
    connect(&Label1, &TLumoImage::OnClick, this, &TForm_About::Label1Click);
    connect(&Label2, &TLumoImage::OnClick, this, &TForm_About::Label2Click);
    Button1.setGeometry(272, 200, 80, 26);
    connect(&Button1, &QPushButton::clicked, this, &QDialog::accept);
}

// Runs while tagline_ is being initialised, before the constructor's body, and as a static method
// relies on no member.
std::vector<tessaly::widgets::PaintedWord> TForm_About::Tagline()
{
    return { { tr("Video and audio converter"), QRectF(100, 56, 260, 20), 12, false, QColor(0xb9, 0xb9, 0xb9) } };
}

QColor TForm_About::AddressColour(bool pointed)
{
    return pointed ? QColor(185, 207, 252) : QColor(115, 137, 202);
}

// A label that never went through SetColour() gives an invalid QColor.
QColor TForm_About::ShownColour(const QLabel& label)
{
    return label.property("addressColour").value<QColor>();
}

// The property lets ShownColour() read the colour back without parsing the style sheet. The
// resting colour (115, 137, 202), for example, is written as "color: #7389ca;".
void TForm_About::SetColour(QLabel& label, const QColor& colour)
{
    label.setProperty("addressColour", colour);
    label.setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
}

void TForm_About::Label1Click()
{
    // The prefix makes the bare address a mail link.
    shell_.Open(QStringLiteral("mailto:") + Label1.text());
}

void TForm_About::Label2Click()
{
    shell_.Open(Label2.text());
}

void TForm_About::Label1MouseEnter(QLabel& label)
{
    SetColour(label, AddressColour(true));
}

void TForm_About::Label1MouseLeave(QLabel& label)
{
    SetColour(label, AddressColour(false));
}
