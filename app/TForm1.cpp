#include "TForm1.h"

#include "mainwindow/TaskListWiring.h"
#include "startup/MainWindowStartup.h"
#include "theme/Theme.h"

#include "shell/DesktopShell.h"

TForm1::TForm1(const tessaly::settings::ProgramFolder& programFolder, QWidget* parent)
    : MainWindowDesign(programFolder, parent)
    , Chooser(*this, profile_bar, programFolder.path())
    , programFolder_(programFolder)
    , shell_(std::make_unique<tessaly::platform::DesktopShell>())
    , conversion_(std::make_unique<NoConversion>())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("HD Tessaly Pro"));
    // The main window carries the skin for every window, as it is created
    // first.
    ApplyTheme(programFolder);
    ConnectShellHandlers();
    ConnectTaskList(*this);
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate()
{
    terminateRequested_ = RunCreationSteps(*this) == CreationOutcome::Terminate;
}

void TForm1::BringToFront()
{
    // Hidden means the splash or the progress window is in charge; showing
    // the main window from here would jump ahead of them.
    if (!isVisible())
        return;
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
    activateWindow();
}
