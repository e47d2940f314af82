#pragma once
// A started program with tasks in its list, for the popup profile menu, the
// user profiles and the profile settings dialog. The test catalog sorts to:
// 0 "MPEG-4 Video" and 1 "AVI Video" (category 1), 2 "MP3 Audio" and
// 3 "WAV Audio" (category 2), 4 "DVD PAL" (category 4).

#include "ShellFixture.h"

#include "ListedSource.h"
#include "TForm_SavePro.h"

#include <QWidgetAction>

class ProfileWindows : public StartedProgram {
protected:
    static constexpr int kMp4 = 0;
    static constexpr int kAvi = 1;
    static constexpr int kMp3 = 2;

    // Adds a task (a video or a song) and selects it alone.
    QModelIndex AddTask(const std::string& path, bool video = true)
    {
        tessaly::tasklist::TaskList& list = Form1().TaskList1;
        const QModelIndex row = list.Model().AddTask(
            tessaly::testing::ListedSourceRecord({ .path = path, .hasVideo = video }, Parts().TaskIds.Next()));
        list.SelectOnly(row);
        return row;
    }

    void SelectAlso(const QModelIndex& row)
    {
        Form1().TaskList1.Selection().select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    TTree& Record(const QModelIndex& row) { return Form1().TaskList1.Model().Record(row); }

    QAction* Entry(int groupId, const QString& name)
    {
        for (QAction* action : Parts().ProfilesPopup.Group(groupId).actions())
            if (action->objectName() == name)
                return action;
        ADD_FAILURE() << "no entry " << name.toStdString() << " in group " << groupId;
        return nullptr;
    }

    QStringList EntryNames(int groupId)
    {
        QStringList names;
        for (const QAction* action : Parts().ProfilesPopup.Group(groupId).actions())
            names << action->objectName() + QLatin1Char(' ') + action->text();
        return names;
    }

    tessaly::settings::IniFile SetupIni() const { return tessaly::settings::IniFile(folder.path / "Setup.ini"); }
    tessaly::settings::IniFile UserIni() const { return tessaly::settings::IniFile(folder.path / "User.ini"); }

    // File > "Save profile as..." with the name typed into the name dialog
    // and OK pressed; no name closes the dialog as Cancel.
    void SaveProfileAs(const std::optional<QString>& name)
    {
        WithModalWindows([this] { Form1().Menu.Saveprofileas1->trigger(); },
            [&name](QWidget& modal) {
                auto* dialog = qobject_cast<TForm_SavePro*>(&modal);
                if (!dialog || !name)
                    return;
                dialog->Edit1.setText(*name);
                dialog->Button1.click();
            });
    }

    // Ends the program and starts it again from the same folder.
    void Restart()
    {
        windows.reset();
        windows = std::make_unique<AppWindows>(tessaly::settings::ProgramFolder(folder.path));
    }
};
