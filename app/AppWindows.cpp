/*
 * Builds the program's windows and gives start-up a narrow way to use them. The constructor makes
 * the main window, whose own constructor runs the start-up steps, and then builds the dialogs from
 * references to that window's parts. Attach() comes last, when every pointer of the set is filled,
 * and lets the main window reach the others. ShowSplash() uses up the splash window, while
 * ProgramDoorsFor() wraps main window calls as callbacks.
 */
#include "AppWindows.h"

#include "TForm1.h"
#include "TForm_About.h"
#include "TForm_Convert.h"
#include "TForm_Merge.h"
#include "TForm_Preferences.h"
#include "TForm_SavePro.h"
#include "TForm_Update.h"
#include "TForm_clip.h"
#include "TForm_crop.h"
#include "TForm_effect.h"
#include "TForm_info.h"
#include "TForm_seting.h"
#include "TLOGO_FLASH.h"
#include "mainwindow/MainWindowParts.h"
#include "startup/ScreenCentre.h"
#include "tessaly/common/AssetPaths.h"

AppWindows::AppWindows(const tessaly::settings::ProgramFolder& programFolder)
    : Form1(std::make_unique<TForm1>(programFolder))
{
    // After this return the other pointers stay null and Attach() is never reached, so test
    // TerminateRequested() before using a dialog.
    if (Form1->TerminateRequested())
        return;
    Form_Convert = std::make_unique<TForm_Convert>();
    Form_seting = std::make_unique<TForm_seting>(Form1->SettingsPanel, Form1->ProfileCatalog, Form1->PanelUpdating);
    Form_effect = std::make_unique<TForm_effect>(programFolder.libAv(), Form1->OldFilmLines, Form1->FAVProbe);
    Form_Merge = std::make_unique<TForm_Merge>(programFolder.path());
    Form_SavePro = std::make_unique<TForm_SavePro>();
    // PlayerEvents is a pointer dereferenced here, so the main window's constructor must have
    // filled it.
    Form_clip = std::make_unique<TForm_clip>(Form1->FFPlayer, *Form1->PlayerEvents, *Form1, programFolder.path());
    Form_Preferences = std::make_unique<TForm_Preferences>(Form1->PreferencesServicesFor());
    // Preview is looked up at each call, so the dialog follows the current one and gets an empty
    // string when there is none.
    Form_info = std::make_unique<TForm_info>(Form1->FAVProbe, Form1->DesktopShell(), [form = Form1.get()] {
        return form->Preview ? QString::fromStdString(form->Preview->PreviewFile()) : QString();
    });
    LOGO_FLASH = std::make_unique<TLOGO_FLASH>(
        QString::fromStdString((programFolder.path() / tessaly::assets::splashLogoPath()).string()));
    Form_About = std::make_unique<TForm_About>(Form1->DesktopShell());
    Form_crop = std::make_unique<TForm_crop>(programFolder.libAv());
    Form_Update = std::make_unique<TForm_Update>(Form1->UpdateWindowServicesFor());
    Form1->Attach(*this);
}

AppWindows::~AppWindows() = default;

bool AppWindows::TerminateRequested() const
{
    return Form1->TerminateRequested();
}

void AppWindows::ShowSplash()
{
    // Null after a stopped start-up or an earlier showing, so a second call does nothing.
    if (!LOGO_FLASH)
        return;
    CentreOnScreen(*LOGO_FLASH);
    LOGO_FLASH->exec();
    LOGO_FLASH.reset();
}

ProgramDoors AppWindows::ProgramDoorsFor()
{
    // The callbacks hold a reference to the main window, so they must not be called after this
    // object is destroyed.
    TForm1& form = *Form1;
    return {
        .mainWindow = form,
        .adding = [&form] { return form.Adder.Busy(); },
        .addDropped = [&form](const QStringList& paths) { form.Adder.AddDropped(paths); },
        .bringToFront = [&form] { form.BringToFront(); },
        .offerKeptTaskList = [&form] { form.OfferKeptTaskList(); },
    };
}
