/*
 * Joins the task list, the settings panel and the source adder, which reach one another and the
 * window through hooks set here. A click or a menu item calls the list or the adder; these act on
 * the window through their hooks, for example with enabling steps that EnableControl turns into
 * setEnabled calls. The hooks are set before the signals are connected, so no click reaches an
 * object that has none yet. The lambdas hold references to the objects behind the doors, not to
 * the doors struct, so those objects must live as long as the hooks and connections do.
 */
#include "TaskListWiring.h"

#include "FitSizeDialog.h"
#include "mainwindow/MainWindowDesign.h"
#include "mainwindow/NoticeBox.h"
#include "tessaly/common/NoticeList.h"

#include "OutputSettings.h"
#include "PreviewController.h"
#include "ProfileChooser.h"
#include "SourceAdder.h"
#include "TFFPlayer.h"

#include "IniFile.h"
#include "PanelRules.h"
#include "SetupKeys.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QStandardPaths>

#include <map>
#include <string>
#include <vector>

namespace {

using tessaly::tasklist::EnablingSteps;

using tessaly::tasklist::Control;

void SetEnabled(QAction* item, bool on)
{
    if (item)
        item->setEnabled(on);
}

// The control of each value of Control. A switch without a default: a
// control added to the rules and not here is a compiler warning, never a
// step skipped in silence.
void EnableControl(MainWindowDesign& form, Control control, bool on)
{
    // The digit in a name does not tell the menu: Remove2 and Clear1 belong to the main menu,
    // Remove1 and Clear2 to the popup. Menu items are pointers and go through SetEnabled, which
    // passes over a null one; the buttons and sliders are members of the form.
    const MainMenuActions& m = form.Menu;
    const TreePopupActions& p = form.TreePopup;
    switch (control) {
    case Control::LumoButton_play:
        form.LumoButton_play.setEnabled(on);
        return;
    case Control::LumoButton_pause:
        form.LumoButton_pause.setEnabled(on);
        return;
    case Control::LumoButton_stop:
        form.LumoButton_stop.setEnabled(on);
        return;
    case Control::LumoButton_shot:
        form.LumoButton_shot.setEnabled(on);
        return;
    case Control::bsSkinSlider2:
        form.bsSkinSlider2.setEnabled(on);
        return;
    case Control::SOUND_VOL:
        form.SOUND_VOL.setEnabled(on);
        return;
    case Control::LumoButton_remove:
        form.LumoButton_remove.setEnabled(on);
        return;
    case Control::LumoButton_RUN:
        form.LumoButton_RUN.setEnabled(on);
        return;
    case Control::Button_profile:
        form.Button_profile.setEnabled(on);
        return;
    case Control::Button_set:
        form.Button_set.setEnabled(on);
        return;
    case Control::button_effect:
        form.button_effect.setEnabled(on);
        return;
    case Control::button_merge:
        form.button_merge.setEnabled(on);
        return;
    case Control::button_clip:
        form.button_clip.setEnabled(on);
        return;
    case Control::Button_Crop:
        form.Button_Crop.setEnabled(on);
        return;
    case Control::Information1:
        SetEnabled(m.Information1, on);
        return;
    case Control::Saveprofileas1:
        SetEnabled(m.Saveprofileas1, on);
        return;
    case Control::Remove2:
        SetEnabled(m.Remove2, on);
        return;
    case Control::Clear1:
        SetEnabled(m.Clear1, on);
        return;
    case Control::SelectAll1:
        SetEnabled(m.SelectAll1, on);
        return;
    case Control::ProfileSettings1:
        SetEnabled(m.ProfileSettings1, on);
        return;
    case Control::CheckAll1:
        SetEnabled(m.CheckAll1, on);
        return;
    case Control::UncheckAll1:
        SetEnabled(m.UncheckAll1, on);
        return;
    case Control::casdf1:
        SetEnabled(m.casdf1, on);
        return;
    case Control::Merge1:
        SetEnabled(m.Merge1, on);
        return;
    case Control::Clip1:
        SetEnabled(m.Clip1, on);
        return;
    case Control::Crop1:
        SetEnabled(m.Crop1, on);
        return;
    case Control::Effects1:
        SetEnabled(m.Effects1, on);
        return;
    case Control::StartConversion1:
        SetEnabled(m.StartConversion1, on);
        return;
    case Control::ChangeProfile1:
        SetEnabled(p.ChangeProfile1, on);
        return;
    case Control::Effect1:
        SetEnabled(p.Effect1, on);
        return;
    case Control::AddClip1:
        SetEnabled(p.AddClip1, on);
        return;
    case Control::AddCrop1:
        SetEnabled(p.AddCrop1, on);
        return;
    case Control::Remove1:
        SetEnabled(p.Remove1, on);
        return;
    case Control::Clear2:
        SetEnabled(p.Clear2, on);
        return;
    case Control::CheckAll2:
        SetEnabled(p.CheckAll2, on);
        return;
    case Control::UncheckAll2:
        SetEnabled(p.UncheckAll2, on);
        return;
    case Control::INFO1:
        SetEnabled(p.INFO1, on);
        return;
    }
}

QString SkippedFilesText(const QStringList& skipped)
{
    std::vector<std::string> lines;
    for (const QString& line : skipped)
        lines.push_back(line.toStdString());
    return QString::fromStdString(tessaly::NoticeList(
        QCoreApplication::translate("TForm1", "These files could not be read and were not added:").toStdString(),
        lines));
}

// The handler takes no argument, so the checked flag that triggered carries is dropped. Qt ends
// the connection when context is destroyed; a null item gets none.
void ConnectTriggered(QAction* item, QObject* context, const std::function<void()>& handler)
{
    if (item)
        QObject::connect(item, &QAction::triggered, context, handler);
}

} // namespace

// Call it once per window. QObject::connect with a lambda adds a further connection at each call,
// so after a second run one click on the remove button would reach the list twice.
void ConnectTaskList(const TaskListDoors& doors)
{
    MainWindowDesign& form = doors.controls;
    tessaly::engine::TFFPlayer& player = doors.player;
    tessaly::preview::PreviewController& preview = doors.preview;
    tessaly::panel::OutputSettings& settings = doors.settings;
    ProfileChooser& chooser = doors.chooser;
    tessaly::sources::SourceAdder& adder = doors.adder;
    QStringList& log = doors.log;
    NoticeBox& notice = doors.notice;
    // Steps run in their order, so where a control comes twice the later step decides. The popup
    // menu's connection below takes a copy of this lambda, since it is called after this function
    // has returned.
    const auto apply = [&form](const EnablingSteps& steps) {
        for (const auto& [control, on] : steps)
            EnableControl(form, control, on);
    };

    form.Tree1.LoadPictures(doors.programFolder.withSeparator());
    form.TaskList1.SetHooks({
        .applyEnabling = apply,
        .stopPreview = [&player](bool wait) { player.Stop(wait); },
        .resetPreview = [&preview] { preview.ResetPreview(); },
        .setTimeLabels =
            [&form](const QString& text) {
                // Label7 and Label8 get the same text here, while the adder's setTotalTime below
                // writes Label7 alone.
                form.Label7.setText(text);
                form.Label8.setText(text);
            },
        .showStartPicture = [&form] { form.MAIN_LOGO.show(); },
        .clearPanel = [&settings] { settings.ClearPanel(); },
        .progressShowing = doors.progressShowing,
        .refreshEstimate =
            [](TTree& task) {
                // A task with a negative ProfileIndex keeps the text it has. For the others the
                // rates come from the task itself and not from the panel, which may be showing
                // another row.
                if (task.ProfileIndex >= 0)
                    task.EstimatedSizeText
                        = tessaly::panel::EstimatedSizeText(task, task.VideoBitRate, task.AudioBitRate);
            },
    });
    settings.SetHooks({
        .enableAdvanced =
            [&form](bool on) {
                // Button_set, ProfileSettings1 and Saveprofileas1 are also switched by the list's
                // rules through EnableControl, so whichever ran last decides their state.
                form.Button_set.setEnabled(on);
                form.Menu.ProfileSettings1->setEnabled(on);
                form.Menu.Saveprofileas1->setEnabled(on);
            },
        .previewTask
        = [&form, &preview](const QModelIndex& row) { return preview.LoadPreviewSource(form.TaskList1.Model(), row); },
        .showProfileInBar = [&chooser](int profile) { chooser.ShowProfileInBar(profile); },
        .askFitSize =
            [](std::int64_t currentBytes) {
                // Over the window the choice was made in: the main window or
                // the profile dialog.
                FitSizeDialog dialog(QApplication::activeWindow());
                return dialog.AskSize(currentBytes);
            },
    });
    // doors is const, but applyChosenProfile is a reference, so this fills the caller's own
    // function. It passes on what ShowProfile returns, while the adder's applyCurrentProfile below
    // drops it.
    doors.applyChosenProfile = [&settings](int profile) { return settings.ShowProfile(profile); };
    // applyCurrentProfile reads chooser.CurrentProfile when it is called, so a profile chosen
    // after the wiring counts. The start picture hidden here is shown again by the list's
    // showStartPicture hook.
    adder.SetHooks({
        .enableAddButtons = [&form](bool on) { form.LumoButton_ADD1.setEnabled(on); },
        .hideStartPicture = [&form] { form.MAIN_LOGO.hide(); },
        .setTotalTime = [&form](const QString& text) { form.Label7.setText(text); },
        .appendLog = [&log](const QString& line) { log << line; },
        .reportSkipped = [&notice](const QStringList& skipped) { notice.Show(SkippedFilesText(skipped)); },
        .reportNothingFound =
            [&notice](const QString& folder) {
                // The folder goes in after the translation, so the lookup sees the fixed text with
                // %1 and a translator may move it within the sentence.
                notice.Show(
                    QCoreApplication::translate("TForm1", "No video or audio files were found in %1.").arg(folder));
            },
        .applyCurrentProfile = [&settings, &chooser] { settings.ShowProfile(chooser.CurrentProfile); },
        .selectionChanged = [&settings](const QModelIndex& row) { settings.Tree1Change(row); },
        .focusList = [&form] { form.Tree1.setFocus(); },
    });

    // Both lambdas below copy this path, because they are called after this function has ended and
    // a reference to it would dangle.
    const std::filesystem::path setupIni = doors.programFolder.setupIni();
    adder.UsePicker(std::make_unique<tessaly::sources::DialogSourcePicker>(tessaly::sources::DialogMemory {
        .read =
            [setupIni](const char* key) {
                return tessaly::settings::IniFile(setupIni).ReadString(tessaly::settings::setup::kDialogs, key, "");
            },
        .write =
            [setupIni](const char* key, const std::string& value) {
                tessaly::settings::IniFile(setupIni).WriteString(tessaly::settings::setup::kDialogs, key, value);
            },
        .firstFolder = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation),
    }));
    // Drops on the start picture land on the empty list under it.
    form.MAIN_LOGO.setAttribute(Qt::WA_TransparentForMouseEvents);

    tessaly::tasklist::TaskList& list = form.TaskList1;
    QObject::connect(
        &form.LumoButton_ADD1, &TLumoButton::OnClick, &form, [&form, &adder] { adder.LumoButton_addClick(&form); });
    ConnectTriggered(form.Menu.N1231, &form, [&form, &adder] { adder.LumoButton_addClick(&form); });
    ConnectTriggered(form.Menu.N34531, &form, [&form, &adder] { adder.N34531Click(&form); });
    QObject::connect(&form.LumoButton_remove, &TLumoButton::OnClick, &form, [&list] { list.LumoButton_removeClick(); });
    // Remove2 also asks the button, so the menu item does nothing while the button is disabled,
    // even if the item itself was left enabled. The popup's Remove1 goes straight to the list.
    ConnectTriggered(form.Menu.Remove2, &form, [&form, &list] {
        if (form.LumoButton_remove.isEnabled())
            list.LumoButton_removeClick();
    });
    ConnectTriggered(form.TreePopup.Remove1, &form, [&list] { list.LumoButton_removeClick(); });
    ConnectTriggered(form.Menu.Clear1, &form, [&list] { list.Clear1Click(); });
    ConnectTriggered(form.TreePopup.Clear2, &form, [&list] { list.Clear1Click(); });
    // The predicate tells the list which rows the view has unfolded: a top row passes, a child
    // passes while its parent is expanded, and a child under a collapsed parent does not. The
    // direct parent alone is asked, so a deeper tree would need its further ancestors checked too.
    ConnectTriggered(form.Menu.SelectAll1, &form, [&form, &list] {
        list.SelectAll1Click(
            [&form](const QModelIndex& row) { return !row.parent().isValid() || form.Tree1.isExpanded(row.parent()); });
    });
    for (QAction* item : { form.Menu.CheckAll1, form.TreePopup.CheckAll2 })
        ConnectTriggered(item, &form, [&list] { list.CheckAll1Click(); });
    for (QAction* item : { form.Menu.UncheckAll1, form.TreePopup.UncheckAll2 })
        ConnectTriggered(item, &form, [&list] { list.UncheckAll1Click(); });
    QObject::connect(&form.Tree1, &tessaly::tasklist::TaskListView::clicked, &form, [&list] { list.Tree1Click(); });
    QObject::connect(&form.Tree1, &tessaly::tasklist::TaskListView::popupMenuRequested, &form,
        [&form, &list, apply](const QModelIndex& row, const QPoint& screenPoint) {
            // Done before the menu opens, so that its items show the states for the row under the
            // pointer. popup returns at once, unlike exec, and the chosen item arrives later
            // through its triggered signal.
            apply(list.Tree1GetPopupMenu(row));
            form.TreePopupMenu.popup(screenPoint);
        });
    // The empty list's state from the start: nothing to convert or remove.
    list.Tree1AfterPaint();
}
