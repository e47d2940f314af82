// The main window's side of the user profiles and the profile settings
// dialog.

#include "TForm1.h"

#include "AppWindows.h"
#include "IniFile.h"
#include "PanelRules.h"
#include "ShownProfileTexts.h"
#include "TForm_SavePro.h"
#include "TForm_seting.h"
#include "mainwindow/MainWindowParts.h"

void TForm1::ConnectProfileHandlers()
{
    connect(Menu.Saveprofileas1, &QAction::triggered, this, &TForm1::SaveProfileAs);
}

// Works on the first selected task only and ends silently when there is none, when the name dialog
// is missing or when the user cancels.
void TForm1::SaveProfileAs()
{
    const QModelIndex first = TaskList1.FirstSelected();
    if (!first.isValid() || !windows_ || !windows_->Form_SavePro)
        return;
    // A copy: the name dialog runs an event loop of its own.
    TTree task = TaskList1.Model().Record(first);
    // A task whose profile has no shipped base cannot be saved; canSaveAs below makes the same
    // test for the dialog.
    if (UserProfiles.ShippedBaseOf(task.ProfileIndex) < 0)
        return;
    // "Smart Fit" is saved as such (-1), not as this source's size, so the
    // profile keeps the size of every later source.
    if (task.ProfileIndex < static_cast<std::int32_t>(ProfileCatalog.size())
        && tessaly::panel::ShowsSmartFit(ProfileCatalog[static_cast<std::size_t>(task.ProfileIndex)], task))
        task.TargetWidth = task.TargetHeight = -1;
    const std::optional<QString> name
        = windows_->Form_SavePro->AskName(tessaly::profiles::ShownTaskProfileName(task, CatalogCount));
    if (!name)
        return;
    try {
        // The menu is rebuilt only after Save has returned. A failed write throws past the
        // rebuild, so the menu keeps its old entries and the user sees the error.
        UserProfiles.Save(
            task, name->toStdString(), ProfileCatalog, tessaly::settings::IniFile(programFolder_.userIni()));
        ProfilesPopup.RebuildUserGroup(UserProfiles.SlotProfiles());
    } catch (const tessaly::settings::IniWriteError& error) {
        SkinMessage1.MessageDlg(QString::fromUtf8(error.what()), MessageKind::Error, MessageButtons::Ok);
    }
}

void TForm1::AttachProfileDialog(TForm_seting& dialog)
{
    // From here on the panel and the dialog mirror these three boxes; a change in the dialog comes
    // back through twinChanged.
    Settings.SetDialogBoxes(&dialog.Video_size1, &dialog.video_quality1, &dialog.audio_quality1);
    dialog.SetHooks({
        .selectedTasks =
            [this] {
                // The pointers lead to the model's own records, so the list is for immediate use
                // and is collected anew at each call.
                std::vector<TTree*> tasks;
                for (const QModelIndex& task : TaskList1.SelectedTasks())
                    tasks.push_back(&TaskList1.Model().Record(task));
                return tasks;
            },
        .tasksChanged =
            [this] {
                // Writing through those pointers bypasses the model, so it has to be told which
                // rows to show again.
                for (const QModelIndex& task : TaskList1.SelectedTasks())
                    TaskList1.Model().RecordChanged(task);
            },
        .twinChanged
        = [this](tessaly::panel::PanelBox box) { Settings.Video_sizeChange(box, tessaly::panel::BoxCopy::DialogTwin); },
        .canSaveAs =
            [this] {
                // With nothing selected the answer is false, and the record is not looked up.
                const QModelIndex first = TaskList1.FirstSelected();
                return first.isValid() && UserProfiles.ShippedBaseOf(TaskList1.Model().Record(first).ProfileIndex) >= 0;
            },
        .saveAs = [this] { SaveProfileAs(); },
    });
}
