/*
 * Builds the dialog once in its constructor; each AskName call then refills the edit line and
 * blocks until a button or the window frame ends the dialog. The widgets are members destroyed
 * before the QDialog base, so Qt does not delete them as children.
 */
#include "TForm_SavePro.h"

#include "CaptionRoom.h"

TForm_SavePro::TForm_SavePro(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form_SavePro"));
    setWindowTitle(tr("Save Profile As"));
    setFixedSize(340, 145);
    Label1.setGeometry(24, 24, 292, 18);
    Edit1.setObjectName(QStringLiteral("Edit1"));
    Edit1.setGeometry(24, 50, 292, 24);
    Label1.setBuddy(&Edit1);
    Button1.setObjectName(QStringLiteral("Button1"));
    Button1.setGeometry(156, 100, 75, 26);
    Button1.setDefault(true);
    Button2.setObjectName(QStringLiteral("Button2"));
    Button2.setGeometry(241, 100, 75, 26);
    // A translated caption longer than the design's room widens its own
    // button; the row keeps its right edge.
    tessaly::widgets::MakeRoomForCaptions({ &Button2, &Button1 }, tessaly::widgets::RowEnd::Right);
    connect(&Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(&Button2, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<QString> TForm_SavePro::AskName(const QString& suggested)
{
    Edit1.setText(suggested);
    // With the whole suggestion selected, the first key typed replaces it.
    Edit1.selectAll();
    Edit1.setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // An empty name comes back as an empty string, which callers must keep apart from the nullopt
    // of a cancelled dialog.
    return Edit1.text();
}
