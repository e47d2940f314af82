#pragma once
// A started program (every window, engine loaded, the test catalog) in a
// temporary program folder, with the desktop and the folder browser faked.

#include "AppWindows.h"
#include "TForm_Preferences.h"
#include "TestProgramFolder.h"
#include "mainwindow/testing/MainWindowAccess.h"

#include "IniFile.h"
#include "PathPickers.h"
#include "shell/FakeShell.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class StartedProgram : public ::testing::Test {
protected:
    StartedProgram()
        : folder(::testing::UnitTest::GetInstance()->current_test_info()->name())
    {
        folder.LinkEngine();
        folder.LinkSdl();
        folder.CopyCatalog();
        std::filesystem::create_directory_symlink(
            TestProgramFolder::BuiltProgramFolder() / "pictures", folder.path / "pictures");
        Start(tessaly::settings::ProgramFolder(folder.path));
    }

    // Ends the windows and starts them again from programFolder.
    void Start(const tessaly::settings::ProgramFolder& programFolder)
    {
        windows.reset();
        windows = std::make_unique<AppWindows>(programFolder);
        auto fakeShell = std::make_unique<tessaly::platform::FakeShell>();
        shell = fakeShell.get();
        auto fakeBrowser = std::make_unique<ScriptedFolderBrowser>();
        browser = fakeBrowser.get();
        Form1().UseShell(std::move(fakeShell));
        Form1().UseFolderBrowser(std::move(fakeBrowser));
    }

    TForm1& Form1() { return *windows->Form1; }
    // What the main window holds besides its controls.
    MainWindowParts& Parts() { return tessaly::testing::Inside(Form1()); }
    TForm_Preferences& Preferences() { return *windows->Form_Preferences; }

    std::string Stored(const char* key) const
    {
        return tessaly::settings::IniFile(folder.path / "Setup.ini").ReadString("Setup", key, "<missing>");
    }

    TestProgramFolder folder;
    std::unique_ptr<AppWindows> windows;
    tessaly::platform::FakeShell* shell = nullptr;
    ScriptedFolderBrowser* browser = nullptr;
};

// Runs action, which may open modal windows; each modal window that appears
// is handed to onModal (which may look at it) and then closed.
inline void WithModalWindows(const std::function<void()>& action, const std::function<void(QWidget&)>& onModal)
{
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        onModal(*modal);
        modal->close();
    });
    timer.start();
    action();
}
