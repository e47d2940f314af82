/*
 * Joins the task list, the output settings and the file adder to the main window's controls
 * through hooks set here. The list's rules come out as pairs of a control name and an on/off
 * value, and a map from names to setters turns them into setEnabled calls. Clicks and menu items
 * travel the other way, into the list and the adder. The hooks and handlers keep references into
 * the form, so it must outlive them, and the hooks are in place before the list works out its
 * first state at the end.
 */
#include "TaskListWiring.h"

#include "TForm1.h"
#include "TForm_Convert.h"
#include "tessaly/common/NoticeList.h"

#include <QAction>

#include <map>
#include <string>
#include <vector>

namespace {

using tessaly::tasklist::EnablingSteps;

// Every control the task list's rules enable or disable, by its name.
std::map<std::string, std::function<void(bool)>> EnablingTargets(TForm1& form)
{
    std::map<std::string, std::function<void(bool)>> targets;
    // control is itself a reference, so the stored setter points at the form's own member and
    // stays valid after this helper returns.
    const auto widget
        = [&](const char* name, QWidget& control) { targets[name] = [&control](bool on) { control.setEnabled(on); }; };
    const auto action = [&](const char* name, QAction* item) {
        // The action pointer is copied into the setter, and an entry without an action does
        // nothing when it is called.
        targets[name] = [item](bool on) {
            if (item)
                item->setEnabled(on);
        };
    };
    widget("LumoButton_play", form.LumoButton_play);
    widget("LumoButton_pause", form.LumoButton_pause);
    widget("LumoButton_stop", form.LumoButton_stop);
    widget("LumoButton_shot", form.LumoButton_shot);
    widget("bsSkinSlider2", form.bsSkinSlider2);
    widget("SOUND_VOL", form.SOUND_VOL);
    widget("LumoButton_remove", form.LumoButton_remove);
    widget("LumoButton_RUN", form.LumoButton_RUN);
    widget("Button_profile", form.Button_profile);
    widget("Button_set", form.Button_set);
    widget("button_effect", form.button_effect);
    widget("button_merge", form.button_merge);
    widget("button_clip", form.button_clip);
    widget("Button_Crop", form.Button_Crop);
    const MainMenuActions& m = form.Menu;
    // The strings are the keys that the list's rules are matched against; a name that differs from
    // theirs raises no error, the action just stops following the rules.
    for (const auto& [name, item] :
        std::initializer_list<std::pair<const char*, QAction*>> { { "Information1", m.Information1 },
            { "Saveprofileas1", m.Saveprofileas1 }, { "Remove2", m.Remove2 }, { "Clear1", m.Clear1 },
            { "SelectAll1", m.SelectAll1 }, { "ProfileSettings1", m.ProfileSettings1 }, { "CheckAll1", m.CheckAll1 },
            { "UncheckAll1", m.UncheckAll1 }, { "casdf1", m.casdf1 }, { "Merge1", m.Merge1 }, { "Clip1", m.Clip1 },
            { "Crop1", m.Crop1 }, { "Effects1", m.Effects1 }, { "StartConversion1", m.StartConversion1 } })
        action(name, item);
    const TreePopupActions& p = form.TreePopup;
    for (const auto& [name, item] : std::initializer_list<std::pair<const char*, QAction*>> {
             { "ChangeProfile1", p.ChangeProfile1 }, { "Effect1", p.Effect1 }, { "AddClip1", p.AddClip1 },
             { "AddCrop1", p.AddCrop1 }, { "Remove1", p.Remove1 }, { "Clear2", p.Clear2 }, { "CheckAll2", p.CheckAll2 },
             { "UncheckAll2", p.UncheckAll2 }, { "INFO1", p.INFO1 } })
        action(name, item);
    return targets;
}

// The lines pass through std::string because NoticeList takes those; QString converts both ways as
// UTF-8, so accented letters in file names survive.
QString SkippedFilesText(const QStringList& skipped)
{
    std::vector<std::string> lines;
    for (const QString& line : skipped)
        lines.push_back(line.toStdString());
    return QString::fromStdString(tessaly::NoticeList("These files could not be read and were not added:", lines));
}

// A missing item is passed over. Qt ends the connection when the context object is destroyed, so
// the handler is not called on a dead form.
void ConnectTriggered(QAction* item, QObject* context, const std::function<void()>& handler)
{
    if (item)
        QObject::connect(item, &QAction::triggered, context, handler);
}

} // namespace

void ConnectTaskList(TForm1& form)
{
    // Shared because apply is copied into the list's hook and into the popup handler; both copies
    // work on one map.
    auto targets = std::make_shared<std::map<std::string, std::function<void(bool)>>>(EnablingTargets(form));
    const auto apply = [targets](const EnablingSteps& steps) {
        for (const auto& [name, on] : steps) {
            // A name without an entry is passed over, so the rules may name controls that the map
            // does not hold.
            if (const auto found = targets->find(std::string(name)); found != targets->end())
                found->second(on);
        }
    };

    form.Tree1.LoadPictures(form.ProgramDir().withSeparator());
    form.TaskList1.SetHooks({
        .applyEnabling = apply,
        .stopPreview = [&form](bool wait) { form.FFPlayer.Stop(wait); },
        .resetPreview = [&form] { form.Preview->ResetPreview(); },
        .setTimeLabels =
            [&form](const QString& text) {
                form.Label7.setText(text);
                form.Label8.setText(text);
            },
        .showStartPicture = [&form] { form.MAIN_LOGO.show(); },
        .clearPanel = [&form] { form.Settings.ClearPanel(); },
        .progressShowing =
            [&form] {
                // While minimised to the tray, the progress window counts as showing even if it is
                // not visible.
                const TForm_Convert* progress = form.ProgressWindow();
                return form.MinimisedToTray || (progress && progress->isVisible());
            },
    });
    form.Settings.SetHooks({
        .enableAdvanced =
            [&form](bool on) {
                // These three controls are also in the enabling map, so whichever of the two runs
                // last decides their state.
                form.Button_set.setEnabled(on);
                form.Menu.ProfileSettings1->setEnabled(on);
                form.Menu.Saveprofileas1->setEnabled(on);
            },
        .previewTask
        = [&form](const QModelIndex& row) { return form.Preview->LoadPreviewSource(form.TaskList1.Model(), row); },
        .showProfileInBar = [&form](int profile) { form.Chooser.ShowProfileInBar(profile); },
    });
    form.ApplyChosenProfile = [&form](int profile) { return form.Settings.ShowProfile(profile); };
    form.Adder.SetHooks({
        .enableAddButtons = [&form](bool on) { form.LumoButton_ADD1.setEnabled(on); },
        .hideStartPicture = [&form] { form.MAIN_LOGO.hide(); },
        .setTotalTime = [&form](const QString& text) { form.Label7.setText(text); },
        .appendLog = [&form](const QString& line) { form.mmoLog << line; },
        .reportSkipped = [&form](const QStringList& skipped) { form.Notice.Show(SkippedFilesText(skipped)); },
        .applyCurrentProfile = [&form] { form.Settings.ShowProfile(form.Chooser.CurrentProfile); },
        .selectionChanged = [&form](const QModelIndex& row) { form.Settings.Tree1Change(row); },
        .focusList = [&form] { form.Tree1.setFocus(); },
    });

    tessaly::tasklist::TaskList& list = form.TaskList1;
    QObject::connect(
        &form.LumoButton_ADD1, &TLumoButton::OnClick, &form, [&form] { form.Adder.LumoButton_addClick(&form); });
    ConnectTriggered(form.Menu.N1231, &form, [&form] { form.Adder.LumoButton_addClick(&form); });
    ConnectTriggered(form.Menu.N34531, &form, [&form] { form.Adder.N34531Click(&form); });
    QObject::connect(&form.LumoButton_remove, &TLumoButton::OnClick, &form, [&list] { list.LumoButton_removeClick(); });
    ConnectTriggered(form.Menu.Remove2, &form, [&form, &list] {
        // Remove2 acts only while the remove button is enabled; the popup's Remove1 has no such
        // test and relies on its own enabled state.
        if (form.LumoButton_remove.isEnabled())
            list.LumoButton_removeClick();
    });
    ConnectTriggered(form.TreePopup.Remove1, &form, [&list] { list.LumoButton_removeClick(); });
    ConnectTriggered(form.Menu.Clear1, &form, [&list] { list.Clear1Click(); });
    ConnectTriggered(form.TreePopup.Clear2, &form, [&list] { list.Clear1Click(); });
    // The test passed in lets a top-level row through, and a child only while its parent is
    // expanded: a collapsed task with three children passes as one row, an expanded one as four.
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
            // The states for the requested row are applied before the menu opens, so it comes up
            // with the right items enabled.
            apply(list.Tree1GetPopupMenu(row));
            form.TreePopupMenu.popup(screenPoint);
        });
    // The empty list's state from the start: nothing to convert or remove.
    list.Tree1AfterPaint();
}
