#include "MainWindowStartup.h"

#include "EngineStartup.h"
#include "ScreenCentre.h"
#include "TForm1.h"

#include "AvailableEncoders.h"
#include "CatalogMigration.h"
#include "EngineMediaLookup.h"
#include "IniFile.h"
#include "ProfileCatalog.h"
#include "SetupKeys.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <functional>
#include <memory>
#include <optional>

namespace {

using tessaly::settings::IniFile;
namespace setup = tessaly::settings::setup;

void ShowEngineFailure(TForm1& form, EngineLoadFailure failure)
{
    if (failure == EngineLoadFailure::SdlFailed) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("HD Tessaly Pro"),
            QCoreApplication::translate("EngineStartup", kMessageInitializationFailed), QMessageBox::Ok, &form);
        box.exec();
        return;
    }
    form.SkinMessage1.MessageDlg(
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

ChoiceSteps ChoiceStepsFor(TForm1& form)
{
    auto choosing = std::make_shared<std::optional<tessaly::HeldFlag::Hold>>();
    return {
        .apply =
            [&form, choosing](int profile) {
                choosing->emplace(form.PanelUpdating.Set());
                return form.ApplyChosenProfile ? form.ApplyChosenProfile(profile) : 0;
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
void BuildChooser(TForm1& form, const ChoiceSteps& steps)
{
    ChooserHooks hooks;
    hooks.hasTasks = [&form] { return form.Tree1.model()->rowCount() > 0; };
    hooks.hasSelection = [&form] { return form.Tree1.selectionModel()->hasSelection(); };
    hooks.showInformation = [&form](const QString& text) {
        form.SkinMessage1.MessageDlg(text, MessageKind::Information, MessageButtons::Ok);
    };
    hooks.showError
        = [&form](const QString& text) { form.SkinMessage1.MessageDlg(text, MessageKind::Error, MessageButtons::Ok); };
    hooks.applyProfile = steps.apply;
    hooks.finishChoice = steps.finish;
    hooks.closed = [&form] { form.Panel1.repaint(); };
    form.Chooser.SetHooks(std::move(hooks));
    form.Chooser.BuildChooserPages(form.ProfileCatalog);
}

// The popup profile menu applies and records a choice as the chooser does.
void BuildProfileMenu(TForm1& form, const ChoiceSteps& steps)
{
    ProfileMenuHooks hooks;
    hooks.hasSelection = [&form] { return form.Tree1.selectionModel()->hasSelection(); };
    hooks.applyProfile = steps.apply;
    hooks.recordChoice = [&form](int profile, const std::string& root, int subitem) {
        form.Chooser.RecordChoice(profile, root, subitem);
    };
    hooks.finishChoice = steps.finish;
    form.ProfilesPopup.SetHooks(std::move(hooks));
    form.ProfilesPopup.BuildProfileMenu(form.ProfileCatalog, form.CatalogCount, form.UserProfiles.SlotProfiles());
}

} // namespace

CreationOutcome RunCreationSteps(TForm1& form)
{
    CentreOnScreen(form);
    SetOpenDialogOptions(form.OpenDialog1);

    form.LastOutputFile.clear();
    form.MAIN_LOGO.move(299, 23);

    const tessaly::settings::ProgramFolder& folder = form.ProgramDir();
    const EngineLoadFailure engineFailure
        = LoadEngineLibraries(form.FFVCL, form.FFPlayer, form.FAVProbe, folder.libAv(), TESSALY_SDL_LIBRARY_NAME);
    if (engineFailure != EngineLoadFailure::None) {
        ShowEngineFailure(form, engineFailure);
        return CreationOutcome::Terminate;
    }

    const IniFile setupIni(folder.setupIni());
    form.video_name1.setText(
        QString::fromStdString(setupIni.ReadString(setup::kSetup, setup::kOutputDir, folder.defaultOutputFolder())));

    // The working lists of the old-film effect, the merge tool and the
    // conversion run, and the task list's reset, are created here by the
    // windows that bring them.

    tessaly::profiles::CatalogResult catalog = tessaly::profiles::LoadCatalog(folder.formatDat());
    if (!catalog.ok()) {
        // A catalog that breaks the grammar says where, so a damaged
        // installation can be told from a missing one.
        QString text = QCoreApplication::translate("EngineStartup", kMessageMissingFiles);
        if (catalog.error.kind == tessaly::profiles::CatalogError::Kind::Malformed)
            text += QStringLiteral("\n\n") + QString::fromStdString(catalog.error.describe());
        form.SkinMessage1.MessageDlg(text, MessageKind::Warning, MessageButtons::Ok);
        return CreationOutcome::Terminate;
    }
    form.ProfileCatalog = std::move(catalog.profiles);
    tessaly::run::KeepAvailableEncoders(form.ProfileCatalog, tessaly::EngineMediaLookup());
    form.CatalogCount = tessaly::profiles::CatalogCountOf(form.ProfileCatalog);

    // Settings written by a release of fewer profiles name them by their
    // older indexes. A file that cannot be written keeps them until a later
    // start can move them.
    try {
        tessaly::userprofiles::MigrateCatalogIndexes(setupIni, IniFile(folder.userIni()));
    } catch (const tessaly::settings::IniWriteError&) {
    }
    form.UserProfiles.LoadUserProfiles(form.ProfileCatalog, form.CatalogCount, IniFile(folder.userIni()));

    const ChoiceSteps steps = ChoiceStepsFor(form);
    BuildChooser(form, steps);
    BuildProfileMenu(form, steps);
    return CreationOutcome::Completed;
}
