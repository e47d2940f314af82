// The main window's menu routing, help links, About box and output folder.

#include "TForm1.h"

#include "AppWindows.h"
#include "HelpLinks.h"
#include "IniFile.h"
#include "SetupKeys.h"
#include "TForm_About.h"
#include "TForm_Convert.h"
#include "TForm_Preferences.h"
#include "TForm_info.h"
#include "TForm_seting.h"
#include "ToolWiring.h"
#include "mainwindow/MainWindowParts.h"
#include "startup/ScreenCentre.h"
#include "tessaly/common/AssetPaths.h"

#include <QMessageBox>

// Wires the menus, buttons, tray icon and close timer to their handlers. It belongs to a single
// call per window, since a repeated connect would make each handler run twice per click.
void TForm1::ConnectShellHandlers()
{
    connect(Menu.Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
    connect(Menu.N5671, &QAction::triggered, this, &TForm1::N5671Click);
    connect(Menu.ProfileSettings1, &QAction::triggered, this, &TForm1::ProfileSettings1Click);
    connect(&Button_set, &QPushButton::clicked, this, &TForm1::Button_setClick);
    connect(Menu.casdf1, &QAction::triggered, this, &TForm1::casdf1Click);
    connect(TreePopup.ChangeProfile1, &QAction::triggered, this, &TForm1::casdf1Click);
    connect(&Button_profile, &QPushButton::clicked, this, &TForm1::Button_profileClick);
    connect(Menu.HomePage1, &QAction::triggered, this, &TForm1::HomePage1Click);
    connect(Menu.ProductPage1, &QAction::triggered, this, &TForm1::ProductPage1Click);
    connect(Menu.Help2, &QAction::triggered, this, &TForm1::Help2Click);
    connect(Menu.Email1, &QAction::triggered, this, &TForm1::Email1Click);
    connect(Menu.About1, &QAction::triggered, this, &TForm1::About1Click);
    connect(&LumoButton5, &TLumoButton::OnClick, this, &TForm1::LumoButton5Click);
    const auto afterDone = Menu.AfterDoneItems();
    // The position in AfterDoneItems() is the index the preferences and CheckAfterDoneItem use
    // too, so the order of the items must stay the same in all three. The lambda copies the index
    // because the loop variable is gone when the item is clicked.
    for (int index = 0; index < static_cast<int>(afterDone.size()); ++index)
        connect(afterDone[static_cast<std::size_t>(index)], &QAction::triggered, this,
            [this, index] { AfterDoneClick(index); });

    // The signal carries a reason but no position, so the menu opens at the cursor. Every reason
    // other than a double click, a plain left click included, leads to the menu.
    connect(&TrayIcon1, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick)
            TrayIcon1DblClick();
        else
            TrayIcon1MouseUp(QCursor::pos());
    });
    connect(TrayMenu.OpenWindow1, &QAction::triggered, this, &TForm1::OpenWindow1Click);
    connect(TrayMenu.Exit2, &QAction::triggered, this, &TForm1::Exit2Click);
    connect(&Timer_close, &QTimer::timeout, this, &TForm1::Timer_closeTimer);
}

// Keeps a pointer to the windows without owning them, so they must outlive its use here. Each
// dialog is optional: features whose dialog is null are left unconnected.
void TForm1::Attach(AppWindows& windows)
{
    windows_ = &windows;
    if (windows.Form_Convert)
        AttachProgressWindow(*windows.Form_Convert);
    if (windows.Form_seting)
        AttachProfileDialog(*windows.Form_seting);
    if (TForm_Preferences* preferences = windows.Form_Preferences.get()) {
        connect(preferences, &TForm_Preferences::AfterDoneChanged, this, &TForm1::CheckAfterDoneItem);
        // The signal reports later changes only, so the index already in force is applied once by
        // hand.
        CheckAfterDoneItem(preferences->AfterDoneIndex());
        // The online update needs both the preferences and the update window.
        if (windows.Form_Update)
            onlineUpdate_.Attach(*preferences, *windows.Form_Update);
    }
    // The lambdas run later and read the window's state at that moment: applyCurrentProfile shows
    // the profile that is current when it is called, not the one current now.
    ConnectTools(
        {
            .controls = *this,
            .player = FFPlayer,
            .probe = FAVProbe,
            .taskIds = TaskIds,
            .oldFilmClip = programFolder_.path() / std::string(tessaly::assets::kOldFilmClip),
            .warn
            = [this](const QString& text) { SkinMessage1.MessageDlg(text, MessageKind::Warning, MessageButtons::Ok); },
            .applyCurrentProfile = [this] { Settings.ShowProfile(Chooser.CurrentProfile); },
            .clearMergeFolder = [this] { return ClearMergeFolder(); },
        },
        windows);
    if (windows.Form_info) {
        connect(Menu.Information1, &QAction::triggered, this, &TForm1::Information1Click);
        connect(TreePopup.INFO1, &QAction::triggered, this, &TForm1::Information1Click);
    }
}

void TForm1::Information1Click()
{
    // The handlers of this window test windows_ first because it is filled only by Attach.
    if (windows_ && windows_->Form_info)
        windows_->Form_info->exec();
}

void TForm1::Exit1Click()
{
    // Goes through closeEvent and so through FormClose, the same path as the window's own close
    // button.
    close();
}

void TForm1::N5671Click()
{
    if (windows_ && windows_->Form_Preferences)
        windows_->Form_Preferences->exec();
}

void TForm1::ProfileSettings1Click()
{
    // The menu item obeys the button's enabled state. Button_set starts disabled and hidden, so
    // the item does nothing until the button is enabled; being hidden does not matter.
    if (Button_set.isEnabled())
        Button_setClick();
}

void TForm1::Button_setClick()
{
    if (windows_ && windows_->Form_seting)
        windows_->Form_seting->Open();
}

void TForm1::casdf1Click()
{
    // The menu point is worked out from the bar's place in the window and the window's place on
    // the screen.
    ProfilesPopup.Popup(AddProfileMenuPoint(profile_bar.pos(), pos()));
}

void TForm1::Button_profileClick()
{
    ProfilesPopup.Popup(ProfileButtonMenuPoint(Button_profile.pos(), pos()));
}

void TForm1::HomePage1Click()
{
    shell_.Open(QString::fromUtf8(kHomePageAddress));
}

void TForm1::ProductPage1Click()
{
    shell_.Open(QString::fromUtf8(kProductPageAddress));
}

void TForm1::Help2Click()
{
    shell_.Open(HelpFilePath(QString::fromStdString(programFolder_.withSeparator())));
}

void TForm1::Email1Click()
{
    shell_.Open(SupportMailLink());
}

void TForm1::About1Click()
{
    if (!windows_ || !windows_->Form_About)
        return;
    // Placed before exec(), which returns only once the dialog is closed.
    CentreOnScreen(*windows_->Form_About);
    windows_->Form_About->exec();
}

void TForm1::LumoButton5Click()
{
    const std::optional<QString> folder = FolderBrowseDlg1.Browse(this, video_name1.text());
    // Without a chosen folder neither the field nor the stored setting changes.
    if (!folder)
        return;
    video_name1.setText(*folder);
    // The field is already updated, so if the write fails the error is shown and the new folder
    // still stands in this session, though it is not stored.
    try {
        tessaly::settings::IniFile(programFolder_.setupIni())
            .WriteString(tessaly::settings::setup::kSetup, tessaly::settings::setup::kOutputDir, folder->toStdString());
    } catch (const tessaly::settings::IniWriteError& error) {
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(error.what()));
    }
}

void TForm1::AfterDoneClick(int index)
{
    if (windows_ && windows_->Form_Preferences)
        windows_->Form_Preferences->SetAfterDone(index);
    // The progress window's shutdown box follows "No Action" and "Shut Down".
    if (TForm_Convert* progress = ProgressWindow(); progress && (index == 0 || index == 5))
        progress->Shut_Down1->setChecked(index == 5);
}

void TForm1::CheckAfterDoneItem(int index)
{
    const auto items = Menu.AfterDoneItems();
    // An index with no menu item is ignored and the present check mark stays.
    if (index < 0 || index >= static_cast<int>(items.size()))
        return;
    // Checking an action raises no trigger, so the item's own action does not
    // run.
    items[static_cast<std::size_t>(index)]->setChecked(true);
}
