#pragma once
// The preferences dialog. It exists for the whole run and its controls are
// the program's live settings: other windows read them (through the
// accessors below) while the dialog is hidden. Each control writes its
// Setup.ini key the moment its value changes, whoever changes it.

#include "IniFile.h"
#include "PathPickers.h"
#include "ProgramFolder.h"
#include "TLumoButton.h"
#include "UpdateChannel.h"
#include "shell/Shell.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <functional>
#include <memory>

// What the dialog needs from the main window: the program folder, the shared
// folder browser and the desktop shell. Both services outlive the dialog.
struct PreferencesServices {
    tessaly::settings::ProgramFolder programFolder;
    FolderBrowser& folderBrowser;
    tessaly::platform::Shell& shell;
};

class TForm_Preferences : public QDialog {
    Q_OBJECT

public:
    explicit TForm_Preferences(const PreferencesServices& services, QWidget* parent = nullptr);

    // The settings as the other windows read them.
    int AfterDoneIndex() const { return ComboBox1.currentIndex(); }
    int ThreadPriorityIndex() const { return grpPriorityButtons.checkedId(); }
    // 0 "Auto", else that many conversions at once.
    int BatchCountIndex() const { return ComboBox4.currentIndex(); }
    QString SnapshotFolder() const { return Edit2.text(); }
    int SnapshotFormatIndex() const { return ComboBox2.currentIndex(); }
    int SnapshotCount() const { return Edit4.value(); }
    // Writes Snapshot_count, as every change of the box does.
    void SetSnapshotCount(int count) { Edit4.setValue(count); }
    QString SoundFile() const { return Edit3.text(); }
    bool PlaySound() const { return Sound_complete.isChecked(); }
    bool ClipAccuracy() const { return Clip_1.isChecked(); }
    // Never in a folder the package manager updates.
    bool AutoUpdate() const
    {
        return update_check.isChecked() && updateChannel_ == tessaly::prefs::UpdateChannel::Online;
    }
    tessaly::prefs::UpdateChannel UpdatesFrom() const { return updateChannel_; }
    bool KeepSourceDate() const { return Keep_date.isChecked(); }
    bool RestoreTaskList() const { return Restore_list.isChecked(); }
    // The code of the language chosen for the windows, empty for the system's.
    std::string LanguageSetting() const { return Language_box.currentData().toString().toStdString(); }
    int UpdateIntervalIndex() const { return ComboBox3.currentIndex(); }

    // The main menu's After Done items set the list through here.
    void SetAfterDone(int index) { ComboBox1.setCurrentIndex(index); }

    // The dialog's own file-open dialog; tests give a scripted one.
    void UseOpenDialog(std::unique_ptr<OpenFileBrowser> dialog) { OpenDialog1 = std::move(dialog); }

    // The online update runs from here once it exists; until then the button
    // does nothing.
    std::function<void()> OnUpdateNow;

    // Handlers, public so the main window and tests can run them as a click
    // would.
    void LumoButton1Click();
    void bsSkinButton4Click();
    void LumoButton2Click();
    void bsSkinButton1Click();
    void DefaultButtonClick();
    void button_cancelClick();
    void Button_OKClick();
    void Button_nowClick();

    QLabel Label1 { tr("After Done:"), this };
    QComboBox ComboBox1 { this };
    QGroupBox grpPriority { tr("Thread Priority"), this };
    QButtonGroup grpPriorityButtons { this };
    QLabel Label2 { tr("The maximum number of batch conversion (1-10) :"), this };
    QComboBox ComboBox4 { this };
    QLabel Label3 { tr("Snapshot Folder:"), this };
    QLineEdit Edit2 { this };
    TLumoButton LumoButton1 { this };
    QPushButton bsSkinButton4 { tr("Open"), this };
    QLabel Label4 { tr("Format:"), this };
    QComboBox ComboBox2 { this };
    QLabel Label5 { tr("Statistics:"), this };
    QSpinBox Edit4 { this };
    QPushButton bsSkinButton1 { tr("Zero"), this };
    QCheckBox Sound_complete { tr("Play sound then the conversion finished."), this };
    QLineEdit Edit3 { this };
    TLumoButton LumoButton2 { this };
    QLabel Label6 { tr("Mode:"), this };
    QRadioButton Clip_1 { tr("Accuracy"), this };
    QRadioButton Clip_2 { tr("Speed"), this };
    QButtonGroup ClipButtons { this };
    QCheckBox update_check { tr("Check for updates automatically:"), this };
    QCheckBox Keep_date { tr("Keep the source's date on the output files"), this };
    QCheckBox Restore_list { tr("Restore the task list at start"), this };
    QLabel Label_language { tr("Language:"), this };
    QComboBox Language_box { this };
    QLabel Language_note { tr("(from the next start)"), this };
    QComboBox ComboBox3 { this };
    QPushButton Button_now { tr("Update Now"), this };
    QPushButton DefaultButton { tr("Default"), this };
    QPushButton Button_OK { tr("OK"), this };
    QPushButton button_cancel { tr("Cancel"), this };

signals:
    // ComboBox1 changed: the main menu checks its After Done item of this
    // index without running that item's action.
    void AfterDoneChanged(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The values Cancel puts back; the batch count and the snapshot counter
    // are not among them.
    struct Remembered {
        int afterDone = 0;
        int priority = 0;
        QString snapshotFolder;
        int snapshotFormat = 0;
        QString soundFile;
        bool sound = false;
        bool accuracy = false;
        bool update = false;
        int interval = 0;
        bool keepDate = false;
        bool restoreList = false;
        int language = 0;
    };

    void BuildControls();
    void ConnectHandlers();
    void FormCreate();
    void RememberValues();
    void SetPriority(int index);
    void SetAccuracy(bool accuracy);
    // In a package the automatic check is off and cannot be turned on.
    void ApplyUpdateChannel();

    void ComboBox1Change();
    void grpPriorityClick();
    void ComboBox4Change();
    void Edit2Change();
    void Edit3Change();
    void Edit4Change();
    void ComboBox2Change();
    void Sound_completeClick();
    void Clip_1Click();
    void Keep_dateClick();
    void Restore_listClick();
    void Language_boxChange();
    void update_checkClick();
    void ComboBox3Change();

    // Writes one key with a fresh open of Setup.ini. A failure is reported
    // once; the value stays in its control.
    void Write(const char* key, const std::string& value);
    void Write(const char* key, int value);
    void WriteBool(const char* key, bool value);
    void ReportWriteFailure(const tessaly::settings::IniWriteError& error);

    tessaly::settings::ProgramFolder programFolder_;
    tessaly::prefs::UpdateChannel updateChannel_;
    tessaly::settings::IniFile setupIni_;
    FolderBrowser& folderBrowser_;
    tessaly::platform::Shell& shell_;
    std::unique_ptr<OpenFileBrowser> OpenDialog1;
    Remembered remembered_;
    bool writeFailureShown_ = false;
};
