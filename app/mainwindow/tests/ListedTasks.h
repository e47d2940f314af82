#pragma once
// The started program for tests of the main window's looks and keys: task
// rows as adding files makes them, without probing any file, and the window
// shown and active.

#include "ListedSource.h"
#include "ShellFixture.h"

#include <QTest>

#include <string>

struct ListedTask {
    std::string caption;
    std::string durationText = "00:03:05";
    std::string sizeText = "41.20 MB";
    bool hasVideo = true;
};

// A font for the application unlike any of the skin's, set before the
// windows exist, so that whatever is measured or drawn before the skin
// reaches a control shows in the results.
class UnskinnedFont {
protected:
    UnskinnedFont() { QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 11)); }
    ~UnskinnedFont() { QApplication::setFont(kept_); }

private:
    QFont kept_ = QApplication::font();
};

class ShownProgram : private UnskinnedFont, public StartedProgram {
protected:
    // Shows the main window and makes it the active one, with no update
    // check on the way.
    void ShowActive()
    {
        Preferences().OnUpdateNow = [] {};
        Form1().show();
        Form1().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form1()));
    }

    // Adds a row, selects it and gives it the current profile, as adding a
    // file does.
    QModelIndex AddTask(const ListedTask& task)
    {
        TForm1& form = Form1();
        const TTree record = tessaly::testing::ListedSourceRecord(
            { "/home/user/Videos/" + task.caption, task.durationText, task.sizeText, 185'000'000, task.hasVideo },
            Parts().TaskIds.Next());
        const QModelIndex row = form.TaskList1.Model().AddTask(record);
        form.MAIN_LOGO.hide();
        form.TaskList1.SelectOnly(row);
        Parts().Settings.ShowProfile(Parts().Chooser.CurrentProfile);
        return row;
    }
};
