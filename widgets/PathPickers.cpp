/*
 * Asks for paths with Qt's modal file dialogs and turns the empty string they return on cancel
 * into nullopt, so callers test for one kind of "no answer".
 */
#include "PathPickers.h"

#include <QFileDialog>

std::optional<QString> DialogFolderBrowser::Browse(QWidget* parent, const QString& startFolder)
{
    const QString folder = QFileDialog::getExistingDirectory(parent, QString(), startFolder);
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

std::optional<QString> DialogOpenFileBrowser::Open(QWidget* parent, const QString& filter)
{
    const QString file = QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
    if (file.isEmpty())
        return std::nullopt;
    return file;
}
