#pragma once
// The two dialogs of adding sources behind an interface, so tests answer
// them without a modal dialog.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace tessaly::sources {

struct PickedFolder {
    QString folder;
    bool includeSubfolders = false;
};

class SourcePicker {
public:
    virtual ~SourcePicker() = default;
    // OpenDialog1: several files, on the "Video and audio files" entry.
    // Nothing when cancelled.
    virtual std::optional<QStringList> PickFiles(QWidget* parent) = 0;
    // The folder browser titled "Please Select Folder...", with "Include
    // subfolders". Nothing when cancelled.
    virtual std::optional<PickedFolder> PickFolder(QWidget* parent) = 0;
};

// Where the dialogs remember what they were last given (Setup.ini's
// [Dialogs]); empty functions remember nothing.
struct DialogMemory {
    std::function<std::string(const char* key)> read;
    std::function<void(const char* key, const std::string& value)> write;
    // Where a dialog opens the first time: the user's videos folder.
    QString firstFolder;
};

// The folder a dialog opens in: the remembered one while it exists, else
// the first folder.
QString StartFolder(const QString& remembered, const QString& firstFolder);

class DialogSourcePicker : public SourcePicker {
public:
    explicit DialogSourcePicker(DialogMemory memory = {})
        : memory_(std::move(memory))
    {
    }
    std::optional<QStringList> PickFiles(QWidget* parent) override;
    std::optional<PickedFolder> PickFolder(QWidget* parent) override;

private:
    QString Remembered(const char* key) const;
    void Remember(const char* key, const QString& value) const;

    DialogMemory memory_;
};

// The open dialog's filters in the dialog's "Description (patterns)" form:
// "Video and audio files" first, then the entries of kOpenFilters.
QStringList OpenDialogFilters();

} // namespace tessaly::sources
