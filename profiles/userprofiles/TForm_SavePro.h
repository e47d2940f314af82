#pragma once
// Asks for the name of a user profile. Any text is taken, the empty one
// included; closing the window counts as Cancel.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

class TForm_SavePro : public QDialog {
    Q_OBJECT

public:
    explicit TForm_SavePro(QWidget* parent = nullptr);

    // Shows the dialog modally with the suggested name in Edit1; the text of
    // Edit1 when it closes with OK, nothing when it closes otherwise.
    std::optional<QString> AskName(const QString& suggested);

    QLabel Label1 { tr("Please enter the name:"), this };
    QLineEdit Edit1 { this };
    QPushButton Button1 { tr("OK"), this };
    QPushButton Button2 { tr("Cancel"), this };
};
