/*
 * Asks the user for files or a folder through Qt's dialogs, turning the filter table into Qt name
 * filters and a cancelled dialog into nullopt.
 */
#include "SourcePicker.h"

#include "SourceFilters.h"

#include <QFileDialog>

namespace tessaly::sources {

QStringList OpenDialogFilters()
{
    QStringList filters;
    for (std::size_t i = 0; i < kOpenFilters.size(); ++i) {
        QString patterns = QString::fromStdString(OpenFilterPatterns(i));
        // Qt separates the patterns inside the parentheses by spaces; the description keeps its
        // semicolons.
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << QStringLiteral("%1 (%2)").arg(QString::fromUtf8(kOpenFilters[i].description.data(),
                                                     static_cast<qsizetype>(kOpenFilters[i].description.size())),
            patterns);
    }
    return filters;
}

std::optional<QStringList> DialogSourcePicker::PickFiles(QWidget* parent)
{
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters(OpenDialogFilters());
    // Qt selects a filter by its text, so this must equal a list entry exactly; index 12 gives All
    // Files *.* (*.*).
    dialog.selectNameFilter(OpenDialogFilters().at(kInitialOpenFilter));
    // A returned list thus holds at least one file.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles();
}

std::optional<QString> DialogSourcePicker::PickFolder(QWidget* parent)
{
    const QString folder = QFileDialog::getExistingDirectory(parent, QStringLiteral("Please Select Folder..."));
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

} // namespace tessaly::sources
