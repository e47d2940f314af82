/*
 * Asks for a file size in a modal dialog and returns it in bytes. ReadFileSize decides both
 * whether Button1 is enabled and what AskSize returns, so the two agree on what counts as a size.
 * Each call of AskSize fills the edit anew, so one dialog can serve many calls.
 */
#include "FitSizeDialog.h"

#include "CaptionRoom.h"

#include "tessaly/common/FileSizeText.h"

namespace {

constexpr std::int64_t kSuggestedBytes = 700 * tessaly::kBytesPerMegabyte;

// "700", "25.5": the megabytes without the unit the label names.
QString MegabytesNumber(std::int64_t bytes)
{
    // The text ends in a blank and "MB", the three characters cut off: "700 MB" becomes "700".
    QString text = QString::fromStdString(tessaly::MegabytesText(bytes));
    text.chop(3);
    return text;
}

} // namespace

FitSizeDialog::FitSizeDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FitSizeDialog"));
    setWindowTitle(tr("Fit to size"));
    setFixedSize(340, 160);
    Label1.setGeometry(24, 20, 292, 18);
    Edit1.setObjectName(QStringLiteral("Edit1"));
    Edit1.setGeometry(24, 44, 292, 24);
    Label1.setBuddy(&Edit1);
    Hint.setGeometry(24, 72, 292, 18);
    Hint.setText(tr("For example 700, 25.5 or 1.5 GB."));
    Button1.setObjectName(QStringLiteral("Button1"));
    Button1.setGeometry(156, 116, 75, 26);
    Button1.setDefault(true);
    Button2.setObjectName(QStringLiteral("Button2"));
    Button2.setGeometry(241, 116, 75, 26);
    // A translated caption longer than the design's room widens its own
    // button; the row keeps its right edge.
    tessaly::widgets::MakeRoomForCaptions({ &Button2, &Button1 }, tessaly::widgets::RowEnd::Right);
    connect(&Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(&Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(&Edit1, &QLineEdit::textChanged, this, &FitSizeDialog::TextChanged);
}

void FitSizeDialog::TextChanged()
{
    Button1.setEnabled(tessaly::ReadFileSize(Edit1.text().toStdString()).has_value());
}

std::optional<std::int64_t> FitSizeDialog::AskSize(std::int64_t currentBytes)
{
    // Zero or a negative number stands for no current size.
    Edit1.setText(MegabytesNumber(currentBytes > 0 ? currentBytes : kSuggestedBytes));
    Edit1.selectAll();
    Edit1.setFocus();
    // setText emits textChanged only when the text differs from before, so the button's state is
    // also set directly.
    TextChanged();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return tessaly::ReadFileSize(Edit1.text().toStdString());
}
