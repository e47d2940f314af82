#pragma once
// The uninstaller's only window. It asks, loads the removal list, and one
// second after it is shown runs the removal, lending itself as the host for
// the waits, the path label and the progress bar.

#include "RemovalList.h"
#include "RemovalRun.h"
#include "ShellOpener.h"
#include "UninstallDialogs.h"

#include "tessaly/common/Translatable.h"

#include <QTimer>
#include <QWidget>

#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

class QLabel;
class QProgressBar;

namespace tessaly::uninstall {

// The program's name for the desktop; translated, the window's title.
inline constexpr char ApplicationTitle[]
    = TESSALY_TR_NOOP("tessaly::uninstall::TUninstallForm", "HD Tessaly Pro Uninstall");
// The executable name that asks before removing anything.
inline constexpr char ConfirmingExecutableName[] = "Uninstall";

// What the window needs from its surroundings, gathered by main (or a test).
struct UninstallSetup {
    std::filesystem::path executable; // the uninstaller's own file
    std::filesystem::path homeDir; // may be empty
    std::vector<std::filesystem::path> registrationFiles;
    QString productPage;
    std::chrono::milliseconds startDelay { 1000 };
    // Waits while pending messages are processed; tests pass one that does
    // not sleep.
    std::function<void(std::chrono::milliseconds)> pause;
};

// Waits the given time with the event loop turning.
void processMessagesFor(std::chrono::milliseconds duration);

class TUninstallForm : public QWidget, private RemovalHost {
    Q_OBJECT
public:
    TUninstallForm(UninstallSetup setup, UninstallDialogs& dialogs, ShellOpener& shell);

    // Asks when the executable is named so, and loads the list. False when
    // the program is to end without showing the window.
    bool FormCreate();

    bool failed() const { return failed_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    static QString TipTitle();
    static QString WindowTitle();
    // What the final box says: success only when nothing stayed.
    static QString OutcomeText(const std::vector<std::filesystem::path>& left);

    void FormShow();
    void Timer1Timer();
    void buildLayout();

    void pause(std::chrono::milliseconds duration) override;
    void showEntry(const std::string& line) override;
    void setProgress(int position) override;

    UninstallSetup setup_;
    UninstallDialogs& dialogs_;
    ShellOpener& shell_;
    RemovalList list_;
    bool failed_ = false;
    bool removing_ = false;
    QTimer Timer1;
    QLabel* Label30 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
};

} // namespace tessaly::uninstall
