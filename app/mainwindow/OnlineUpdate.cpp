/*
 * Runs the online update check from the preferences dialog and supplies the update window with
 * what it works with. Attach has to come first: it stores both windows and puts Check behind the
 * dialog's button, and Check uses the stored pointers without testing them. Check then builds an
 * UpdateCheck whose callbacks lead back to the two windows, and the files it offers go to
 * RunDownload.
 */
#include "OnlineUpdate.h"

#include "HelpLinks.h"
#include "IniFile.h"
#include "TForm_Preferences.h"
#include "UpdateServer.h"
#include "UpdateSignature.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>

namespace {

// Information leaves the switch for the last return, which also catches a value outside the
// enumeration.
MessageKind KindOf(tessaly::update::UpdateMessageKind kind)
{
    switch (kind) {
    case tessaly::update::UpdateMessageKind::Warning:
        return MessageKind::Warning;
    case tessaly::update::UpdateMessageKind::Error:
        return MessageKind::Error;
    case tessaly::update::UpdateMessageKind::Information:
        break;
    }
    return MessageKind::Information;
}

} // namespace

OnlineUpdate::OnlineUpdate(
    const tessaly::settings::ProgramFolder& programFolder, SkinMessage& messages, tessaly::platform::Shell& shell)
    : programFolder_(programFolder)
    , messenger_([&messages](const QString& text, tessaly::update::UpdateMessageKind kind,
                     tessaly::update::UpdateButtons buttons) {
        // Only an Ok answer gives true. The message box is captured by reference, so it has to
        // outlive this object.
        return messages.MessageDlg(text, KindOf(kind),
                   buttons == tessaly::update::UpdateButtons::Ok ? MessageButtons::Ok : MessageButtons::OkCancel)
            == MessageAnswer::Ok;
    })
    , shell_(shell)
{
}

OnlineUpdate::~OnlineUpdate() = default;

UpdateWindowServices OnlineUpdate::WindowServices()
{
    // The date and the quit action are passed as functions and evaluated when called, while the
    // file name and process id are read now.
    return { http_, launcher_, messenger_, programFolder_, programFolder_.updateStaging(),
        QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString(), programFolder_.path() / "Upgrade",
        QCoreApplication::applicationPid(), [] { return QDate::currentDate().toString(Qt::ISODate).toStdString(); },
        [] { QCoreApplication::quit(); } };
}

void OnlineUpdate::Attach(TForm_Preferences& preferences, TForm_Update& window)
{
    preferences_ = &preferences;
    window_ = &window;
    preferences.OnUpdateNow = [this] { Check(); };
}

void OnlineUpdate::Check()
{
    // Replacing check_ would destroy the check still running, so a second request during one is
    // ignored.
    if (check_ && check_->Running())
        return;
    TForm_Preferences* preferences = preferences_;
    if (preferences->UpdatesFrom() == tessaly::prefs::UpdateChannel::PackageManager) {
        // With the package manager as channel no check is started, and the explanation appears
        // only while the dialog is visible.
        if (preferences->isVisible())
            messenger_(QCoreApplication::translate("TForm_Preferences", tessaly::prefs::kPackageManagerUpdateText),
                tessaly::update::UpdateMessageKind::Information, tessaly::update::UpdateButtons::Ok);
        return;
    }
    const tessaly::settings::IniFile setup(programFolder_.setupIni());
    // The dialog and the update window are captured as pointer values, so a check keeps to the
    // windows attached when it was built.
    check_ = std::make_unique<tessaly::update::UpdateCheck>(tessaly::update::UpdateCheckServices { http_, shell_,
        messenger_,
        tessaly::update::DescriptorUrl(setup.ReadString(
            tessaly::update::kUpdateSection, tessaly::update::kServerKey, tessaly::update::kDefaultServer)),
        kProgramVersion, programFolder_.path(),
        setup.ReadString(tessaly::update::kUpdateSection, tessaly::update::kKeyKey, tessaly::update::kDefaultUpdateKey),
        [preferences](bool busy) {
            // Qt stacks override cursors, so each call with true needs one with false to bring the
            // normal cursor back.
            preferences->Button_now.setEnabled(!busy);
            if (busy)
                QApplication::setOverrideCursor(Qt::WaitCursor);
            else
                QApplication::restoreOverrideCursor();
        },
        [window = window_](
            std::vector<tessaly::update::OfferedFile> files) { window->RunDownload(std::move(files)); } });
    check_->Run(preferences->isVisible());
}
