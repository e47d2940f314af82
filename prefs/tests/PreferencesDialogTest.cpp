/*
 * Runs a real preferences dialog against a throwaway program folder and checks its settings twice:
 * as the accessors report them and as Setup.ini holds them. A test that needs stored values writes
 * the file first, then creates the dialog, changes its controls or calls its handlers, and reads
 * single keys back from disk. Destroying the dialog and creating another over the same folder
 * stands for a restart. The folder browser, the sound file dialog and the desktop shell are
 * scripted or fake, so no real window of theirs opens.
 */
#include "TForm_Preferences.h"

#include "IniFile.h"
#include "PathPickers.h"
#include "shell/FakeShell.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using tessaly::settings::IniFile;
using tessaly::settings::ProgramFolder;

// Owns the folder and the fakes of one test. The dialog keeps references to browser and shell, so
// it must be gone before the fixture is; dialogs held as locals of the test body meet this.
class Preferences : public ::testing::Test {
protected:
    Preferences()
    {
        const char* root = std::getenv("TESSALY_TEST_TMP");
        // The test's own name ends the path, for example /tmp/prefs/FreshStartShowsTheDefaults, so
        // two different tests don't share a Setup.ini.
        folder = fs::path(root ? root : "/tmp") / "prefs"
            / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // An aborted run never reaches the destructor. Clearing the folder here keeps its old
        // Setup.ini from passing for a fresh start; a folder that doesn't exist is no error for
        // remove_all.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~Preferences() override { fs::remove_all(folder); }

    // Replaces the whole file, so call it before Create and put all keys in one call. The
    // temporary stream closes at the end of the statement, which puts the text on disk before a
    // dialog reads it.
    void WriteSetup(const std::string& lines) const { std::ofstream(folder / "Setup.ini") << "[Setup]\n" << lines; }

    // Creating the dialog again is what a restart of the program does.
    std::unique_ptr<TForm_Preferences> Create()
    {
        return std::make_unique<TForm_Preferences>(PreferencesServices { ProgramFolder(folder), browser, shell });
    }

    // Opens the file anew on each call, so the answer is what was really written and not what a
    // control shows. An absent key comes back as "<missing>".
    std::string Stored(const char* key) const
    {
        return IniFile(folder / "Setup.ini").ReadString("Setup", key, "<missing>");
    }

    // Builds the expected default paths, which depend on the test's folder and so can't be
    // literals.
    QString InFolder(const char* name) const { return QString::fromStdString((folder / name).string()); }

    fs::path folder;
    ScriptedFolderBrowser browser;
    tessaly::platform::FakeShell shell;
};

TEST_F(Preferences, FreshStartShowsTheDefaults)
{
    const auto dialog = Create();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Preferences"));
    EXPECT_EQ(dialog->AfterDoneIndex(), 0);
    // The id of the checked button in the group, not a position on the screen; 3 is the default
    // that Cancel and Default are checked against further down.
    EXPECT_EQ(dialog->ThreadPriorityIndex(), 3);
    EXPECT_EQ(dialog->BatchCountIndex(), 0);
    EXPECT_EQ(dialog->ComboBox4.currentText(), QStringLiteral("Auto"));
    EXPECT_EQ(dialog->SnapshotFolder(), InFolder("Snapshot"));
    EXPECT_EQ(dialog->SoundFile(), InFolder("Complete.wav"));
    EXPECT_EQ(dialog->SnapshotFormatIndex(), 0);
    EXPECT_EQ(dialog->ComboBox2.currentText(), QStringLiteral("JPEG (High Quality)"));
    EXPECT_EQ(dialog->SnapshotCount(), 0);
    EXPECT_TRUE(dialog->PlaySound());
    EXPECT_TRUE(dialog->ClipAccuracy());
    // The accuracy and speed buttons are checked separately, since the accessor looks at Clip_1
    // alone.
    EXPECT_FALSE(dialog->Clip_2.isChecked());
    EXPECT_TRUE(dialog->AutoUpdate());
    EXPECT_EQ(dialog->UpdateIntervalIndex(), 1);
    EXPECT_EQ(dialog->ComboBox3.currentText(), QStringLiteral("Every Week"));
    // Sound and the update check are both on by default, so the controls that depend on them must
    // start enabled.
    EXPECT_TRUE(dialog->Edit3.isEnabled());
    EXPECT_TRUE(dialog->LumoButton2.isEnabled());
    EXPECT_TRUE(dialog->ComboBox3.isEnabled());
    EXPECT_FALSE(dialog->KeepSourceDate());
}

TEST_F(Preferences, StoredValuesAreReadAndTheEnablingRulesApplied)
{
    // The stored numbers all differ from the defaults, so a key that was not read would show up.
    // ThreadMode=0 also proves that a stored zero counts as a value and does not fall back to 3.
    WriteSetup("BatchCount=4\nSnapshot=/shots\nSoundFile=/ding.wav\nSnapshot_count=17\nSnapshot_format=5\n"
               "ThreadMode=0\nSound=0\nClipMode=0\nUpdate=0\nAutoupdate=2\nKeepDate=1\n");
    const auto dialog = Create();
    EXPECT_TRUE(dialog->KeepSourceDate());
    EXPECT_EQ(dialog->BatchCountIndex(), 4);
    EXPECT_EQ(dialog->SnapshotFolder(), QStringLiteral("/shots"));
    EXPECT_EQ(dialog->SoundFile(), QStringLiteral("/ding.wav"));
    EXPECT_EQ(dialog->SnapshotCount(), 17);
    EXPECT_EQ(dialog->SnapshotFormatIndex(), 5);
    EXPECT_EQ(dialog->ThreadPriorityIndex(), 0);
    EXPECT_FALSE(dialog->PlaySound());
    EXPECT_FALSE(dialog->ClipAccuracy());
    EXPECT_TRUE(dialog->Clip_2.isChecked());
    EXPECT_FALSE(dialog->AutoUpdate());
    // The interval is still read while the check is off; only its box is disabled.
    EXPECT_EQ(dialog->UpdateIntervalIndex(), 2);
    EXPECT_FALSE(dialog->Edit3.isEnabled());
    EXPECT_FALSE(dialog->LumoButton2.isEnabled());
    EXPECT_FALSE(dialog->ComboBox3.isEnabled());
}

TEST_F(Preferences, IndexesOutsideTheListsFallBackToTheirDefaults)
{
    // BatchCount=11 is one past the last entry, as index 0 is Auto and 1 to 10 are counts.
    // Autoupdate=3 is one past the 2 accepted in the test above, and -1 would leave a combo box
    // with no selection. The negative counter becomes 0.
    WriteSetup("BatchCount=11\nSnapshot_format=-1\nThreadMode=9\nAutoupdate=3\nSnapshot_count=-5\n");
    const auto dialog = Create();
    EXPECT_EQ(dialog->BatchCountIndex(), 0);
    EXPECT_EQ(dialog->SnapshotFormatIndex(), 0);
    EXPECT_EQ(dialog->ThreadPriorityIndex(), 3);
    EXPECT_EQ(dialog->UpdateIntervalIndex(), 1);
    EXPECT_EQ(dialog->SnapshotCount(), 0);
}

TEST_F(Preferences, EveryChangeIsStoredAtOnce)
{
    // The dialog is neither shown nor closed with OK here, so each key can only have been written
    // by the change itself.
    const auto dialog = Create();
    dialog->ComboBox2.setCurrentIndex(2);
    EXPECT_EQ(Stored("Snapshot_format"), "2");
    // Looks the button up by its id, which is the number stored. Setting it from code must write
    // the key as a click would.
    dialog->grpPriorityButtons.button(5)->setChecked(true);
    EXPECT_EQ(Stored("ThreadMode"), "5");
    dialog->Clip_2.setChecked(true);
    EXPECT_EQ(Stored("ClipMode"), "0");
    dialog->update_check.setChecked(false);
    EXPECT_EQ(Stored("Update"), "0");
    EXPECT_FALSE(dialog->ComboBox3.isEnabled());
    // The box is disabled by now, but that only blocks the user: a change made from code still
    // reaches the file.
    dialog->ComboBox3.setCurrentIndex(0);
    EXPECT_EQ(Stored("Autoupdate"), "0");
    dialog->SetSnapshotCount(3);
    EXPECT_EQ(Stored("Snapshot_count"), "3");
    dialog->Keep_date.setChecked(true);
    EXPECT_EQ(Stored("KeepDate"), "1");
    EXPECT_FALSE(dialog->RestoreTaskList()) << "off by default";
    dialog->Restore_list.setChecked(true);
    EXPECT_EQ(Stored("RestoreTaskList"), "1");
}

TEST_F(Preferences, UncheckingTheSoundDisablesItsBoxesAndStoresIt)
{
    const auto dialog = Create();
    // Goes off and on again, because the enabling rule has to work in both directions and not just
    // when the dialog is created.
    dialog->Sound_complete.setChecked(false);
    EXPECT_FALSE(dialog->Edit3.isEnabled());
    EXPECT_FALSE(dialog->LumoButton2.isEnabled());
    EXPECT_EQ(Stored("Sound"), "0");
    dialog->Sound_complete.setChecked(true);
    EXPECT_TRUE(dialog->Edit3.isEnabled());
    EXPECT_TRUE(dialog->LumoButton2.isEnabled());
    EXPECT_EQ(Stored("Sound"), "1");
}

TEST_F(Preferences, CancelPutsTheRememberedValuesBackInTheDialogAndTheFile)
{
    WriteSetup("Snapshot_format=1\nSnapshot_count=7\n");
    const auto dialog = Create();
    // Shown before anything is changed, so the values Cancel returns to are those from the file:
    // format 1 and not 4.
    dialog->show();
    dialog->ComboBox2.setCurrentIndex(4);
    dialog->grpPriorityButtons.button(0)->setChecked(true);
    dialog->Sound_complete.setChecked(false);
    dialog->Clip_2.setChecked(true);
    dialog->Keep_date.setChecked(true);
    dialog->Restore_list.setChecked(true);
    dialog->SetAfterDone(5);
    dialog->bsSkinButton1Click(); // Zero
    EXPECT_EQ(Stored("Snapshot_format"), "4");
    EXPECT_EQ(Stored("Snapshot_count"), "0");

    // Going back must change the controls and the file alike, as the changes above were already
    // stored. The format goes from 1 to 4 and back to 1 in both.
    dialog->button_cancelClick();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->SnapshotFormatIndex(), 1);
    EXPECT_EQ(Stored("Snapshot_format"), "1");
    EXPECT_EQ(dialog->ThreadPriorityIndex(), 3);
    EXPECT_EQ(Stored("ThreadMode"), "3");
    EXPECT_TRUE(dialog->PlaySound());
    EXPECT_TRUE(dialog->Edit3.isEnabled());
    EXPECT_EQ(Stored("Sound"), "1");
    EXPECT_TRUE(dialog->ClipAccuracy());
    EXPECT_FALSE(dialog->KeepSourceDate());
    EXPECT_EQ(Stored("KeepDate"), "0");
    EXPECT_FALSE(dialog->RestoreTaskList());
    EXPECT_EQ(Stored("RestoreTaskList"), "0");
    EXPECT_EQ(dialog->AfterDoneIndex(), 0);
    // The counter is not among the remembered values.
    EXPECT_EQ(dialog->SnapshotCount(), 0);
    // The counter was 7 in the file and was set to zero before Cancel; it stays 0 in both places.
    EXPECT_EQ(Stored("Snapshot_count"), "0");
}

TEST_F(Preferences, DefaultLeavesTheStoredBatchCountUntilTheUserPicksOne)
{
    // Snapshot_count=9 is here to show that Default leaves the counter alone, while the other keys
    // hold values Default must replace.
    WriteSetup("BatchCount=4\nThreadMode=1\nSnapshot_format=3\nSound=0\nUpdate=0\nAutoupdate=2\nSnapshot_count=9\n");
    {
        const auto dialog = Create();
        dialog->show();
        dialog->SetAfterDone(2);
        dialog->DefaultButtonClick();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->BatchCountIndex(), 0);
        EXPECT_EQ(dialog->AfterDoneIndex(), 0);
        EXPECT_EQ(dialog->ThreadPriorityIndex(), 3);
        EXPECT_EQ(dialog->SnapshotFolder(), InFolder("Snapshot"));
        EXPECT_EQ(dialog->SoundFile(), InFolder("Complete.wav"));
        EXPECT_TRUE(dialog->PlaySound());
        EXPECT_TRUE(dialog->AutoUpdate());
        EXPECT_EQ(dialog->UpdateIntervalIndex(), 1);
        EXPECT_EQ(dialog->SnapshotCount(), 9);
        // The box shows Auto but the file keeps 4. This is the one setting here where control and
        // file part ways after Default, so code that reads the file sees another count than
        // BatchCountIndex gives.
        EXPECT_EQ(Stored("BatchCount"), "4");
        EXPECT_EQ(Stored("ThreadMode"), "3");
        EXPECT_EQ(Stored("Snapshot_format"), "0");
        EXPECT_EQ(Stored("Sound"), "1");
        EXPECT_EQ(Stored("Autoupdate"), "1");
        dialog->Button_OKClick();
    }
    // OK did not write the shown Auto either, so the next dialog finds 4 again.
    EXPECT_EQ(Create()->BatchCountIndex(), 4) << "after a restart";
    {
        const auto dialog = Create();
        dialog->DefaultButtonClick();
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex. The test
        // therefore sets the index and emits the signal itself; it is the signal that stands for
        // the pick.
        dialog->ComboBox4.setCurrentIndex(2);
        emit dialog->ComboBox4.activated(2); // the user's pick
        EXPECT_EQ(Stored("BatchCount"), "2");
    }
    EXPECT_EQ(Create()->BatchCountIndex(), 2);
}

TEST_F(Preferences, AfterDoneChangesAreAnnouncedForTheMainMenu)
{
    const auto dialog = Create();
    std::vector<int> announced;
    QObject::connect(
        dialog.get(), &TForm_Preferences::AfterDoneChanged, [&](int index) { announced.push_back(index); });
    dialog->ComboBox1.setCurrentIndex(5);
    EXPECT_EQ(dialog->ComboBox1.currentText(), QStringLiteral("Shut Down"));
    // Comparing the whole vector also catches a change that is announced twice.
    EXPECT_EQ(announced, std::vector<int> { 5 });
}

TEST_F(Preferences, BrowsingAndOpeningTheChosenFolderAndSound)
{
    const auto dialog = Create();
    auto sounds = std::make_unique<ScriptedOpenFileBrowser>();
    // The dialog takes ownership of the scripted browser on the next line. This reference stays
    // usable as long as the dialog lives and keeps it.
    ScriptedOpenFileBrowser& soundDialog = *sounds;
    dialog->UseOpenDialog(std::move(sounds));

    // One answer for each click: first a chosen folder, then nullopt for a browser that was
    // cancelled, which must leave the setting as it was.
    browser.answers = { QStringLiteral("/media/shots"), std::nullopt };
    dialog->LumoButton1Click();
    EXPECT_EQ(dialog->SnapshotFolder(), QStringLiteral("/media/shots"));
    EXPECT_EQ(Stored("Snapshot"), "/media/shots");
    dialog->LumoButton1Click(); // cancelled
    EXPECT_EQ(dialog->SnapshotFolder(), QStringLiteral("/media/shots"));
    // The browser starts at the default folder every time.
    EXPECT_EQ(browser.startFolders, (std::vector<QString> { InFolder("Snapshot"), InFolder("Snapshot") }));

    dialog->bsSkinButton4Click();
    EXPECT_EQ(shell.opened, QStringList { QStringLiteral("/media/shots") });

    soundDialog.answers = { QStringLiteral("/media/bell.wav") };
    dialog->LumoButton2Click();
    EXPECT_EQ(dialog->SoundFile(), QStringLiteral("/media/bell.wav"));
    EXPECT_EQ(Stored("SoundFile"), "/media/bell.wav");
    // ASSERT and not EXPECT, since the next line indexes the vector and must not run on an empty
    // one.
    ASSERT_EQ(soundDialog.filters.size(), 1u);
    EXPECT_TRUE(soundDialog.filters[0].contains(QStringLiteral("*.wav")));
}

TEST_F(Preferences, UpdateNowRunsTheUpdateOnlyOnceItIsConnected)
{
    const auto dialog = Create();
    // OnUpdateNow is still empty, and calling an empty std::function throws. This click must pass
    // quietly, so runs counts only the second one.
    dialog->Button_nowClick();
    int runs = 0;
    dialog->OnUpdateNow = [&] { ++runs; };
    dialog->Button_nowClick();
    EXPECT_EQ(runs, 1);
}

// A folder the package manager installed never checks by itself, whatever
// Setup.ini says and whatever Default or Cancel restore; the user's stored
// choice stays for a portable copy.
TEST_F(Preferences, APackagedFolderKeepsTheAutomaticCheckOff)
{
    fs::create_directories(folder / "data");
    // The file's existence alone makes the folder a package; its text is not read.
    std::ofstream(folder / "data" / "package-managed") << "updates through the package manager\n";
    WriteSetup("Update=1\nAutoupdate=0\n");
    const auto dialog = Create();
    EXPECT_EQ(dialog->UpdatesFrom(), tessaly::prefs::UpdateChannel::PackageManager);
    EXPECT_FALSE(dialog->AutoUpdate());
    EXPECT_FALSE(dialog->update_check.isChecked());
    EXPECT_FALSE(dialog->update_check.isEnabled());
    EXPECT_FALSE(dialog->ComboBox3.isEnabled());
    EXPECT_TRUE(dialog->Button_now.toolTip().contains(QStringLiteral("package manager")));
    // Unchecking the box for the package must not reach the file, or a portable copy would lose
    // the user's choice.
    EXPECT_EQ(Stored("Update"), "1");
    dialog->DefaultButtonClick();
    EXPECT_FALSE(dialog->AutoUpdate());
    EXPECT_FALSE(dialog->update_check.isEnabled());
    dialog->button_cancelClick();
    EXPECT_FALSE(dialog->AutoUpdate());
    EXPECT_FALSE(dialog->update_check.isEnabled());

    // The channel is settled when a dialog is created, so it takes a new dialog to notice that the
    // marker is gone.
    fs::remove(folder / "data" / "package-managed");
    EXPECT_EQ(Create()->UpdatesFrom(), tessaly::prefs::UpdateChannel::Online);
}

} // namespace

TEST_F(Preferences, TheLanguageChoiceIsStoredForTheNextStart)
{
    {
        const auto dialog = Create();
        EXPECT_EQ(dialog->Language_box.currentText(), QStringLiteral("System language"));
        EXPECT_EQ(dialog->LanguageSetting(), "");
        EXPECT_EQ(Stored("Language"), "<missing>") << "nothing written before a choice";
        // Every shipped language by its own name.
        for (const char* name : { "English", "Deutsch", "Français", "Español", "Português (Brasil)", "简体中文" })
            EXPECT_GE(dialog->Language_box.findText(QString::fromUtf8(name)), 1) << name;
        // The list shows the language's own name, but the file gets its code.
        dialog->Language_box.setCurrentIndex(dialog->Language_box.findText(QStringLiteral("Deutsch")));
        EXPECT_EQ(Stored("Language"), "de");
    }
    const auto restarted = Create();
    EXPECT_EQ(restarted->Language_box.currentText(), QStringLiteral("Deutsch"));
    restarted->show();
    restarted->Language_box.setCurrentIndex(restarted->Language_box.findText(QStringLiteral("Français")));
    EXPECT_EQ(Stored("Language"), "fr");
    restarted->button_cancelClick();
    EXPECT_EQ(Stored("Language"), "de");
    restarted->DefaultButton.click();
    EXPECT_EQ(restarted->LanguageSetting(), "");
    EXPECT_EQ(Stored("Language"), "");
}

TEST_F(Preferences, AnUnknownLanguageInTheFileShowsAsTheSystemsLanguage)
{
    WriteSetup("Language=xx\n");
    // No entry carries the code xx, so the choice falls to index 0, the system's language.
    EXPECT_EQ(Create()->Language_box.currentIndex(), 0);
}
