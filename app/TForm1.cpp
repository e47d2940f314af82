#include "TForm1.h"

#include "startup/MainWindowStartup.h"

TForm1::TForm1(const tessaly::settings::ProgramFolder& programFolder, QWidget* parent)
    : QWidget(parent)
    , programFolder_(programFolder)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("HD Tessaly Pro"));
    setFixedSize(824, 528);
    video_name1.setReadOnly(true);
    video_name1.setGeometry(94, 492, 465, 18);
    FormCreate();
}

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
