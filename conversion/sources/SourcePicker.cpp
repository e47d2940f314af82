/*
 * Asks the user for source files or for one folder, and remembers where they were found. Both
 * dialogs open in the folder StartFolder chooses from the stored one, and store a new one only
 * after the user accepts. The store is reached through the read and write functions in memory_,
 * either of which may be unset. An empty optional tells the caller that nothing was chosen.
 */
#include "SourcePicker.h"

#include "SetupKeys.h"
#include "SourceFilters.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>

namespace tessaly::sources {
namespace {

constexpr const char* kFilesKey = settings::setup::kAddFilesFolder;
constexpr const char* kFolderKey = settings::setup::kAddFolderFolder;
constexpr const char* kSubfoldersKey = settings::setup::kIncludeSubfolders;

// Qt separates the patterns of a name filter by spaces, so "*.rm;*.rmvb" becomes "*.rm *.rmvb".
QString Patterns(std::size_t index)
{
    return QString::fromStdString(OpenFilterPatterns(index)).replace(QLatin1Char(';'), QLatin1Char(' '));
}

} // namespace

QStringList OpenDialogFilters()
{
    // Both cases: the file system tells "clip.MP4" from "clip.mp4".
    const QString media = Patterns(kOpenFilters.size() - 2);
    // The table has 13 entries, so media is entry 13 - 2 = 11, the joined video and audio list. It
    // is written in upper case, and toLower supplies the other half.
    QStringList filters {
        QCoreApplication::translate("SourcePicker", "Video and audio files (%1 %2)").arg(media.toLower(), media)
    };
    // The length is passed along because a string_view need not end in a zero byte.
    for (std::size_t i = 0; i < kOpenFilters.size(); ++i)
        filters << QStringLiteral("%1 (%2)").arg(QString::fromUtf8(kOpenFilters[i].description.data(),
                                                     static_cast<qsizetype>(kOpenFilters[i].description.size())),
            Patterns(i));
    return filters;
}

// A remembered folder that has since gone is passed over for firstFolder, and the home folder
// serves when that is no folder either.
QString StartFolder(const QString& remembered, const QString& firstFolder)
{
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    return QFileInfo(firstFolder).isDir() ? firstFolder : QDir::homePath();
}

QString DialogSourcePicker::Remembered(const char* key) const
{
    // Without a reader the text is empty, which makes StartFolder fall back and leaves the
    // subfolder box unchecked.
    return memory_.read ? QString::fromStdString(memory_.read(key)) : QString();
}

void DialogSourcePicker::Remember(const char* key, const QString& value) const
{
    if (!memory_.write)
        return;
    try {
        memory_.write(key, value.toStdString());
    } catch (const std::exception&) {
        // A settings file that cannot be written only forgets the folder.
    }
}

std::optional<QStringList> DialogSourcePicker::PickFiles(QWidget* parent)
{
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setDirectory(StartFolder(Remembered(kFilesKey), memory_.firstFolder));
    dialog.setNameFilters(OpenDialogFilters());
    dialog.selectNameFilter(OpenDialogFilters().front());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The folder of the first chosen file is stored, not the file itself.
    Remember(kFilesKey, QFileInfo(dialog.selectedFiles().front()).absolutePath());
    return dialog.selectedFiles();
}

std::optional<PickedFolder> DialogSourcePicker::PickFolder(QWidget* parent)
{
    QFileDialog dialog(parent, QCoreApplication::translate("SourcePicker", "Please Select Folder..."));
    dialog.setObjectName(QStringLiteral("FolderDialog"));
    // The check box lives in the dialog itself, so the dialog is Qt's own.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setDirectory(StartFolder(Remembered(kFolderKey), memory_.firstFolder));
    // The dialog owns the box and deletes it. Both live until this function returns, so its state
    // can still be read after exec.
    auto* subfolders = new QCheckBox(QCoreApplication::translate("SourcePicker", "Include subfolders"), &dialog);
    subfolders->setObjectName(QStringLiteral("IncludeSubfolders"));
    subfolders->setChecked(Remembered(kSubfoldersKey) == QStringLiteral("1"));
    // Rows count from 0, so rowCount() is the first free row, and the box spans all columns there.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(subfolders, grid->rowCount(), 0, 1, grid->columnCount());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString folder = dialog.selectedFiles().front();
    Remember(kFolderKey, folder);
    // Stored as "1" or "0", matching the test above, where a text other than "1" means unchecked.
    Remember(kSubfoldersKey, subfolders->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    return PickedFolder { folder, subfolders->isChecked() };
}

} // namespace tessaly::sources
