#pragma once
// Asks for the size an output is fitted to, in megabytes (or with a unit of
// its own: "1.5 GB"). OK stays off while the text is no size; closing the
// window counts as Cancel.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdint>
#include <optional>

class FitSizeDialog : public QDialog {
    Q_OBJECT

public:
    explicit FitSizeDialog(QWidget* parent = nullptr);

    // Shows the dialog modally with the current size (none: 700 MB); the
    // bytes asked for when it closes with OK.
    std::optional<std::int64_t> AskSize(std::int64_t currentBytes);

    QLabel Label1 { tr("Size of the output file, in MB:"), this };
    QLineEdit Edit1 { this };
    QLabel Hint { this };
    QPushButton Button1 { tr("OK"), this };
    QPushButton Button2 { tr("Cancel"), this };

private:
    void TextChanged();
};
