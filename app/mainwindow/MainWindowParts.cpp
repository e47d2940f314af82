/*
 * Builds the main window's parts and ties them together by reference, then points the kept task
 * list at its file.
 */
#include "MainWindowParts.h"

#include "notify/FreedesktopNotifier.h"
#include "power/LogindPowerManager.h"
#include "shell/DesktopShell.h"

// Members are built in the header's order, whatever the order of this list. So ProfileCatalog,
// PanelUpdating and TaskIds exist before Settings and Adder take them, and shell before
// onlineUpdate, which keeps a reference to it.
MainWindowParts::MainWindowParts(MainWindowDesign& window, const tessaly::settings::ProgramFolder& programFolder)
    : SkinMessage1(&window)
    , OpenDialog1(&window)
    , Chooser(window, window.profile_bar, programFolder.path())
    , ProfilesPopup(programFolder.path())
    , Settings(window.TaskList1, window.SettingsPanel, ProfileCatalog, PanelUpdating)
    , Adder(window.TaskList1, FAVProbe, TaskIds, PanelUpdating)
    , KeptTasks(window.TaskList1.Model(), Adder)
    , Notice(window)
    , shell(std::make_unique<tessaly::platform::DesktopShell>())
    , onlineUpdate(programFolder, SkinMessage1, shell)
    , power(std::make_unique<tessaly::platform::LogindPowerManager>())
    , notifier(std::make_unique<tessaly::platform::FreedesktopNotifier>(
          QStringLiteral("HD Tessaly Pro"), QStringLiteral("hd-tessaly-pro"), QStringLiteral("hd-tessaly-pro")))
{
    KeptTasks.UseFile(programFolder.keptTaskList());
}

MainWindowParts::~MainWindowParts() = default;
