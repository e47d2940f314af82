#include "MainWindowStartup.h"

#include "EngineStartup.h"
#include "ScreenCentre.h"
#include "SkinMessage.h"
#include "mainwindow/MainWindowDesign.h"

#include "EngineMediaLookup.h"
#include "IniFile.h"
#include "ProfileCatalog.h"
#include "ProfileChooser.h"
#include "ProfileMenu.h"
#include "ProgramCatalog.h"
#include "SetupKeys.h"
#include "ShownProfileTexts.h"
#include "TFFDecoder.h"
#include "TFFEncoder.h"
#include "TFFPlayer.h"
#include "UserProfiles.h"
#include "tessaly/common/HeldFlag.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

#include <functional>
#include <memory>
#include <optional>

namespace {

using tessaly::settings::IniFile;
namespace setup = tessaly::settings::setup;

void ShowEngineFailure(const StartupDoors& doors, EngineLoadFailure failure)
{
    if (failure == EngineLoadFailure::SdlFailed) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("HD Tessaly Pro"),
            QCoreApplication::translate("EngineStartup", kMessageInitializationFailed), QMessageBox::Ok,
            &doors.controls);
        box.exec();
        return;
    }
    doors.messages.MessageDlg(
        QCoreApplication::translate("EngineStartup", kMessageMissingFiles), MessageKind::Warning, MessageButtons::Ok);
}

void SetOpenDialogOptions(QFileDialog& dialog)
{
    // Several existing files at once; the dialog stays resizable.
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setSizeGripEnabled(true);
}

// What the chooser and the popup menu need of the task list and the
// settings panel to apply a chosen profile. The panel stays still from
// applying the profile until the choice is finished.
struct ChoiceSteps {
    std::function<int(int profile)> apply;
    std::function<void()> finish;
};

ChoiceSteps ChoiceStepsFor(const StartupDoors& doors)
{
    MainWindowDesign& form = doors.controls;
    tessaly::HeldFlag& panelUpdating = doors.panelUpdating;
    const std::function<int(int profile)>& applyChosenProfile = doors.applyChosenProfile;
    auto choosing = std::make_shared<std::optional<tessaly::HeldFlag::Hold>>();
    return {
        .apply =
            [&panelUpdating, &applyChosenProfile, choosing](int profile) {
                choosing->emplace(panelUpdating.Set());
                return applyChosenProfile ? applyChosenProfile(profile) : 0;
            },
        .finish =
            [&form, choosing] {
                form.Tree1.viewport()->update();
                choosing->reset();
                form.Button_set.setEnabled(true);
                form.Menu.ProfileSettings1->setEnabled(true);
                form.Menu.Saveprofileas1->setEnabled(true);
            },
    };
}

// The chooser's pages, the current profile and the profile bar; what the
// chooser needs of the task list and the settings panel goes through the
// main window.
void BuildChooser(const StartupDoors& doors, const ChoiceSteps& steps)
{
    MainWindowDesign& form = doors.controls;
    SkinMessage& messages = doors.messages;
    ChooserHooks hooks;
    hooks.hasTasks = [&form] { return form.Tree1.model()->rowCount() > 0; };
    hooks.hasSelection = [&form] { return form.Tree1.selectionModel()->hasSelection(); };
    hooks.showInformation
        = [&messages](const QString& text) { messages.MessageDlg(text, MessageKind::Information, MessageButtons::Ok); };
    hooks.showError
        = [&messages](const QString& text) { messages.MessageDlg(text, MessageKind::Error, MessageButtons::Ok); };
    hooks.applyProfile = steps.apply;
    hooks.finishChoice = steps.finish;
    hooks.closed = [&form] { form.Panel1.repaint(); };
    doors.chooser.SetHooks(std::move(hooks));
    doors.chooser.BuildChooserPages(doors.catalog);
}

// The popup profile menu applies and records a choice as the chooser does.
void BuildProfileMenu(const StartupDoors& doors, const ChoiceSteps& steps)
{
    MainWindowDesign& form = doors.controls;
    ProfileChooser& chooser = doors.chooser;
    ProfileMenuHooks hooks;
    hooks.hasSelection = [&form] { return form.Tree1.selectionModel()->hasSelection(); };
    hooks.applyProfile = steps.apply;
    hooks.recordChoice = [&chooser](int profile, const std::string& root, int subitem) {
        chooser.RecordChoice(profile, root, subitem);
    };
    hooks.finishChoice = steps.finish;
    doors.profileMenu.SetHooks(std::move(hooks));
    doors.profileMenu.BuildProfileMenu(doors.catalog, doors.catalogCount, doors.userProfiles.SlotProfiles());
}

} // namespace

CreationOutcome RunCreationSteps(const StartupDoors& doors)
{
    MainWindowDesign& form = doors.controls;
    CentreOnScreen(form);
    SetOpenDialogOptions(doors.openDialog);

    form.MAIN_LOGO.move(299, 23);

    const tessaly::settings::ProgramFolder& folder = doors.programFolder;
    const EngineLoadFailure engineFailure
        = LoadEngineLibraries(doors.encoder, doors.player, doors.probe, folder.libAv(), TESSALY_SDL_LIBRARY_NAME);
    if (engineFailure != EngineLoadFailure::None) {
        ShowEngineFailure(doors, engineFailure);
        return CreationOutcome::Terminate;
    }

    const IniFile setupIni(folder.setupIni());
    form.video_name1.setText(
        QString::fromStdString(setupIni.ReadString(setup::kSetup, setup::kOutputDir, folder.defaultOutputFolder())));

    // The working lists of the old-film effect, the merge tool and the
    // conversion run, and the task list's reset, are created here by the
    // windows that bring them.

    tessaly::run::ProgramCatalog prepared
        = tessaly::run::PrepareCatalog(folder, doors.userProfiles, tessaly::EngineMediaLookup());
    const tessaly::profiles::CatalogResult& catalog = prepared.catalog;
    if (!catalog.ok()) {
        // A catalog that breaks the grammar says where, so a damaged
        // installation can be told from a missing one.
        QString text = QCoreApplication::translate("EngineStartup", kMessageMissingFiles);
        if (catalog.error.kind == tessaly::profiles::CatalogError::Kind::Malformed)
            text += QStringLiteral("\n\n") + QString::fromStdString(catalog.error.describe());
        doors.messages.MessageDlg(text, MessageKind::Warning, MessageButtons::Ok);
        return CreationOutcome::Terminate;
    }
    doors.catalog = std::move(prepared.catalog.profiles);
    doors.catalogCount = prepared.catalogCount;
    form.TaskList1.Model().SetProfileCaption([&lastShipped = doors.catalogCount](const TTree& task) {
        return tessaly::profiles::ShownTaskProfileName(task, lastShipped);
    });

    const ChoiceSteps steps = ChoiceStepsFor(doors);
    BuildChooser(doors, steps);
    BuildProfileMenu(doors, steps);
    return CreationOutcome::Completed;
}
