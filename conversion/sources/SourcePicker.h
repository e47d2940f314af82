#pragma once
// The two dialogs of adding sources behind an interface, so tests answer
// them without a modal dialog.

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace tessaly::sources {

class SourcePicker {
public:
    virtual ~SourcePicker() = default;
    // OpenDialog1: several files, on the "All Files *.*" entry. Nothing when
    // cancelled.
    virtual std::optional<QStringList> PickFiles(QWidget* parent) = 0;
    // The folder browser titled "Please Select Folder...". Nothing when
    // cancelled.
    virtual std::optional<QString> PickFolder(QWidget* parent) = 0;
};

class DialogSourcePicker : public SourcePicker {
public:
    std::optional<QStringList> PickFiles(QWidget* parent) override;
    std::optional<QString> PickFolder(QWidget* parent) override;
};

// The open dialog's filters in the dialog's "Description (patterns)" form.
QStringList OpenDialogFilters();

} // namespace tessaly::sources
