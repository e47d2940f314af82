#include "MainWindowStartup.h"

#include "EngineStartup.h"
#include "ScreenCentre.h"
#include "TForm1.h"

#include "IniFile.h"
#include "ProfileCatalog.h"
#include "SetupKeys.h"

#include <QMessageBox>

#include <memory>
#include <optional>

namespace {

using tessaly::settings::IniFile;
namespace setup = tessaly::settings::setup;

void ShowEngineFailure(TForm1& form, EngineLoadFailure failure)
{
    if (failure == EngineLoadFailure::SdlFailed) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("HD Tessaly Pro"),
            QString::fromUtf8(kMessageInitializationFailed), QMessageBox::Ok, &form);
        box.exec();
        return;
    }
    form.SkinMessage1.MessageDlg(QString::fromUtf8(kMessageMissingFiles), MessageKind::Warning, MessageButtons::Ok);
}

void SetOpenDialogOptions(QFileDialog& dialog)
{
    // Several existing files at once; the dialog stays resizable.
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setSizeGripEnabled(true);
}

// The chooser's pages, the current profile and the profile bar; what the
// chooser needs of the task list and the settings panel goes through the
// main window.
void BuildChooser(TForm1& form)
{
    ChooserHooks hooks;
    hooks.hasTasks = [&form] { return form.Tree1.model()->rowCount() > 0; };
    hooks.hasSelection = [&form] { return form.Tree1.selectionModel()->hasSelection(); };
    hooks.showInformation = [&form](const QString& text) {
        form.SkinMessage1.MessageDlg(text, MessageKind::Information, MessageButtons::Ok);
    };
    hooks.showError
        = [&form](const QString& text) { form.SkinMessage1.MessageDlg(text, MessageKind::Error, MessageButtons::Ok); };
    // The panel stays still from applying the chosen profile until the
    // choice is finished.
    auto choosing = std::make_shared<std::optional<tessaly::HeldFlag::Hold>>();
    hooks.applyProfile = [&form, choosing](int profile) {
        choosing->emplace(form.PanelUpdating.Set());
        if (form.ApplyChosenProfile)
            form.ApplyChosenProfile(profile);
    };
    hooks.finishChoice = [&form, choosing] {
        form.Tree1.viewport()->update();
        choosing->reset();
        form.Button_set.setEnabled(true);
        form.Menu.ProfileSettings1->setEnabled(true);
    };
    form.Chooser.SetHooks(std::move(hooks));
    form.Chooser.BuildChooserPages(form.ProfileCatalog);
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
    form.video_name1.setText(QString::fromStdString(
        setupIni.ReadString(setup::kSetup, setup::kOutputDir, folder.withSeparator() + "Output")));

    // The working lists of the old-film effect, the merge tool and the
    // conversion run, and the task list's reset, are created here by the
    // windows that bring them.

    tessaly::profiles::CatalogResult catalog = tessaly::profiles::LoadCatalog(folder.formatDat());
    if (!catalog.ok()) {
        // A catalog that breaks the grammar says where, so a damaged
        // installation can be told from a missing one.
        QString text = QString::fromUtf8(kMessageMissingFiles);
        if (catalog.error.kind == tessaly::profiles::CatalogError::Kind::Malformed)
            text += QStringLiteral("\n\n") + QString::fromStdString(catalog.error.describe());
        form.SkinMessage1.MessageDlg(text, MessageKind::Warning, MessageButtons::Ok);
        return CreationOutcome::Terminate;
    }
    form.ProfileCatalog = std::move(catalog.profiles);
    form.CatalogCount = tessaly::profiles::CatalogCountOf(form.ProfileCatalog);

    // Next: the user profiles appended to the catalog.

    BuildChooser(form);
    return CreationOutcome::Completed;
}
