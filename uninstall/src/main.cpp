// Uninstall: removes an installation of HD Tessaly Pro, as listed in the
// Uninstall.txt that the installer left next to this program.

#include "DesktopRegistration.h"
#include "ScriptedMode.h"
#include "TUninstallForm.h"

#include "language/StartLanguage.h"
#include "language/UiLanguage.h"

#include <QApplication>
#include <QDir>

#include <cstdlib>
#include <memory>

using namespace tessaly::uninstall;

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
    // The language the program of this folder speaks, before any text is
    // made: the uninstaller sits in the program folder.
    const std::filesystem::path folder = QDir(QCoreApplication::applicationDirPath()).filesystemAbsolutePath();
    tessaly::platform::InstalledLanguage language;
    language.Install(folder, tessaly::platform::StartLanguageOfProgramIn(folder));

    const char* home = std::getenv("HOME");
    UninstallSetup setup;
    setup.executable = QCoreApplication::applicationFilePath().toStdString();
    setup.homeDir = home ? std::filesystem::path(home) : std::filesystem::path();
    setup.registrationFiles = registrationFiles(userDataHome(std::getenv("XDG_DATA_HOME"), home));
    setup.productPage = QStringLiteral(TESSALY_PRODUCT_PAGE_URL);

    std::unique_ptr<UninstallDialogs> dialogs;
    std::unique_ptr<ShellOpener> shell;
    if (std::optional<QStringList> answers = scriptedAnswers()) {
        dialogs = std::make_unique<ScriptedDialogs>(std::move(*answers));
        shell = std::make_unique<PrintingShellOpener>();
    } else {
        dialogs = std::make_unique<SystemDialogs>();
        shell = std::make_unique<DesktopShellOpener>();
    }

    TUninstallForm form(std::move(setup), *dialogs, *shell);
    if (!form.FormCreate())
        return 0;
    form.show();
    return application.exec();
}
