/*
 * Builds the preferences dialog in code, fills it from Setup.ini and writes a changed value back
 * as soon as its control changes. The controls themselves carry the data: loading, Default and
 * Cancel set them, and the signals they raise lead to the handlers that store. OK therefore has
 * nothing left to save, while Cancel puts back the values noted when the dialog was shown. After
 * Done is the exception, as it is handed on by a signal instead of being written here. Where a
 * package manager does the updates, ApplyUpdateChannel has the last word on the update controls.
 */
#include "TForm_Preferences.h"

#include "CaptionRoom.h"
#include "PreferenceChoices.h"
#include "ScaledPicture.h"
#include "SetupKeys.h"
#include "language/UiLanguage.h"
#include "tessaly/common/AssetPaths.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QSignalBlocker>

#include <limits>

namespace {

namespace setup = tessaly::settings::setup;
using namespace tessaly::prefs;

// Fills a box in array order, so an item's index is the number that is stored. The context must be
// the one the lists were marked with, or the lookup finds no translation.
template <std::size_t N> void AddItems(QComboBox& box, const std::array<const char*, N>& items)
{
    for (const char* item : items)
        box.addItem(QCoreApplication::translate("TForm_Preferences", item));
}

// QString reads the bytes as UTF-8, and toStdString in the handlers turns them back the same way.
QString FromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

// The order of the three calls matters. The boxes need their items before FormCreate can select
// one, and the handlers are connected before loading, so a loaded value that differs from the
// control's first state is also written back. A stored update interval of 7, for example, becomes
// the default 1, which differs from the box's first item 0, and 1 is stored.
TForm_Preferences::TForm_Preferences(const PreferencesServices& services, QWidget* parent)
    : QDialog(parent)
    , programFolder_(services.programFolder)
    , updateChannel_(UpdateChannelOf(services.programFolder.path()))
    , setupIni_(services.programFolder.setupIni())
    , folderBrowser_(services.folderBrowser)
    , shell_(services.shell)
    , OpenDialog1(std::make_unique<DialogOpenFileBrowser>())
{
    setObjectName(QStringLiteral("Form_Preferences"));
    setWindowTitle(tr("Preferences"));
    // The size is fixed because the controls below are placed by absolute positions, without a
    // layout.
    setFixedSize(470, 504);
    BuildControls();
    ConnectHandlers();
    FormCreate();
}

void TForm_Preferences::BuildControls()
{
    Label1.setGeometry(18, 18, 90, 16);
    ComboBox1.setGeometry(112, 14, 340, 22);
    AddItems(ComboBox1, kAfterDoneItems);

    grpPriority.setGeometry(12, 46, 446, 52);
    std::vector<QWidget*> priorities;
    for (int i = 0; i < static_cast<int>(kPriorityItems.size()); ++i) {
        // The group box is the parent and deletes the button; the vector above just borrows it for
        // the caption widths.
        auto* button = new QRadioButton(
            QCoreApplication::translate("TForm_Preferences", kPriorityItems[static_cast<std::size_t>(i)]),
            &grpPriority);
        // The buttons stand 72 apart: index 3, "Normal", starts at 12 + 3 * 72 = 228.
        button->setGeometry(12 + i * 72, 24, 70, 20);
        // The id is the list index, so checkedId() can be stored as the thread mode without a
        // conversion.
        grpPriorityButtons.addButton(button, i);
        priorities.push_back(button);
    }

    Label2.setGeometry(18, 114, 300, 16);
    ComboBox4.setGeometry(332, 110, 120, 22);
    ComboBox4.addItem(tr("Auto"));
    // Starts at 1 after "Auto", so an item's index equals its number: "4" is item 4, and 0 means
    // Auto.
    for (int count = 1; count < kBatchCountItems; ++count)
        ComboBox4.addItem(QString::number(count));

    Label3.setGeometry(18, 148, 90, 16);
    Edit2.setGeometry(112, 146, 250, 20);
    // Not typed into: the text changes through the folder browser, Default and Cancel, and
    // textChanged stores it for these too.
    Edit2.setReadOnly(true);
    const std::string buttons = programFolder_.withSeparator();
    LumoButton1.setGeometry(366, 146, 23, 20);
    LumoButton1.SetDesignPicture(tessaly::widgets::LoadScaledPicture(
        FromStd(buttons + tessaly::assets::buttonStripPath("TForm_Preferences", "LumoButton1"))));
    bsSkinButton4.setGeometry(396, 144, 56, 24);

    Label4.setGeometry(18, 182, 90, 16);
    ComboBox2.setGeometry(112, 178, 250, 22);
    AddItems(ComboBox2, kSnapshotFormatItems);

    Label5.setGeometry(18, 214, 90, 16);
    Edit4.setGeometry(112, 212, 90, 20);
    Edit4.setReadOnly(true);
    Edit4.setButtonSymbols(QAbstractSpinBox::NoButtons);
    // Must come before FormCreate sets the value. A QSpinBox ends at 99 by default, so a stored
    // count of 250 would be cut to 99 and written back.
    Edit4.setRange(0, std::numeric_limits<int>::max());
    bsSkinButton1.setGeometry(210, 210, 56, 24);

    Sound_complete.setGeometry(18, 250, 420, 20);
    Edit3.setGeometry(38, 276, 324, 20);
    Edit3.setReadOnly(true);
    LumoButton2.setGeometry(366, 276, 23, 20);
    LumoButton2.SetDesignPicture(tessaly::widgets::LoadScaledPicture(
        FromStd(buttons + tessaly::assets::buttonStripPath("TForm_Preferences", "LumoButton2"))));

    Label6.setGeometry(18, 314, 90, 16);
    Clip_1.setGeometry(112, 312, 90, 20);
    Clip_2.setGeometry(210, 312, 90, 20);
    ClipButtons.addButton(&Clip_1, 0);
    ClipButtons.addButton(&Clip_2, 1);

    update_check.setGeometry(18, 348, 240, 20);
    ComboBox3.setGeometry(262, 346, 120, 22);
    AddItems(ComboBox3, kUpdateIntervalItems);

    // What a screen reader reads with each box: its label; the picture
    // buttons and the sound file's box have none on screen.
    Label1.setBuddy(&ComboBox1);
    Label2.setBuddy(&ComboBox4);
    Label3.setBuddy(&Edit2);
    Label4.setBuddy(&ComboBox2);
    Label5.setBuddy(&Edit4);
    Edit3.setAccessibleName(tr("Sound file"));
    LumoButton1.setAccessibleName(tr("Choose snapshot folder"));
    LumoButton1.setToolTip(LumoButton1.accessibleName());
    LumoButton2.setAccessibleName(tr("Choose sound file"));
    LumoButton2.setToolTip(LumoButton2.accessibleName());
    ComboBox3.setObjectName(QStringLiteral("ComboBox3"));
    // The box has no label of its own; the check box in front of it says what it is for.
    ComboBox3.setAccessibleName(update_check.text());

    Keep_date.setGeometry(18, 380, 420, 20);
    Restore_list.setGeometry(18, 402, 420, 20);

    // The system's language first; the others by their own names, which
    // read the same in every language.
    Label_language.setGeometry(18, 430, 90, 20);
    Language_box.setGeometry(112, 428, 170, 22);
    Language_box.setObjectName(QStringLiteral("Language_box"));
    Language_box.addItem(tr("System language"), QString());
    // The code travels as item data, so FormCreate finds the language by code and the order of the
    // list may change.
    for (const tessaly::platform::ShippedLanguage& language : tessaly::platform::ShippedLanguages())
        Language_box.addItem(QString::fromUtf8(language.nativeName), QString::fromUtf8(language.code));
    Label_language.setBuddy(&Language_box);
    Language_note.setGeometry(290, 430, 170, 20);

    Button_now.setGeometry(18, 464, 100, 26);
    DefaultButton.setGeometry(180, 464, 86, 26);
    Button_OK.setGeometry(272, 464, 86, 26);
    button_cancel.setGeometry(364, 464, 86, 26);
    // A translated caption longer than the design's room widens its own
    // widget; the rows keep their anchored edge.
    using tessaly::widgets::MakeRoomForCaptions;
    using tessaly::widgets::RowEnd;
    MakeRoomForCaptions(priorities, RowEnd::Left);
    MakeRoomForCaptions({ &Button_now }, RowEnd::Left);
    // Listed from the anchored right edge inwards: Cancel, OK, Default.
    MakeRoomForCaptions({ &button_cancel, &Button_OK, &DefaultButton }, RowEnd::Right);
}

// Most of these signals also fire when the program changes a control, and Default and Cancel rely
// on that to store what they set. A signal that reports user input alone would leave their change
// unsaved.
void TForm_Preferences::ConnectHandlers()
{
    connect(&ComboBox1, &QComboBox::currentIndexChanged, this, &TForm_Preferences::ComboBox1Change);
    // A change of choice toggles two buttons, the old one off and the new one on. Reacting to the
    // checked one stores the value once.
    connect(&grpPriorityButtons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            grpPriorityClick();
    });
    // Only the user's choice counts: a change made by the program (Default)
    // leaves BatchCount as stored.
    connect(&ComboBox4, &QComboBox::activated, this, &TForm_Preferences::ComboBox4Change);
    connect(&Edit2, &QLineEdit::textChanged, this, &TForm_Preferences::Edit2Change);
    connect(&Edit3, &QLineEdit::textChanged, this, &TForm_Preferences::Edit3Change);
    connect(&Edit4, &QSpinBox::valueChanged, this, &TForm_Preferences::Edit4Change);
    connect(&ComboBox2, &QComboBox::currentIndexChanged, this, &TForm_Preferences::ComboBox2Change);
    connect(&Sound_complete, &QCheckBox::toggled, this, &TForm_Preferences::Sound_completeClick);
    // As with the priorities, the button that goes off is ignored. Either button leads to
    // Clip_1Click, which reads the state of Clip_1.
    connect(&ClipButtons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            Clip_1Click();
    });
    connect(&update_check, &QCheckBox::toggled, this, &TForm_Preferences::update_checkClick);
    connect(&Keep_date, &QCheckBox::toggled, this, &TForm_Preferences::Keep_dateClick);
    connect(&Restore_list, &QCheckBox::toggled, this, &TForm_Preferences::Restore_listClick);
    connect(&Language_box, &QComboBox::currentIndexChanged, this, &TForm_Preferences::Language_boxChange);
    connect(&ComboBox3, &QComboBox::currentIndexChanged, this, &TForm_Preferences::ComboBox3Change);

    connect(&LumoButton1, &TLumoButton::OnClick, this, &TForm_Preferences::LumoButton1Click);
    connect(&bsSkinButton4, &QPushButton::clicked, this, &TForm_Preferences::bsSkinButton4Click);
    connect(&LumoButton2, &TLumoButton::OnClick, this, &TForm_Preferences::LumoButton2Click);
    connect(&bsSkinButton1, &QPushButton::clicked, this, &TForm_Preferences::bsSkinButton1Click);
    connect(&DefaultButton, &QPushButton::clicked, this, &TForm_Preferences::DefaultButtonClick);
    connect(&button_cancel, &QPushButton::clicked, this, &TForm_Preferences::button_cancelClick);
    connect(&Button_OK, &QPushButton::clicked, this, &TForm_Preferences::Button_OKClick);
    connect(&Button_now, &QPushButton::clicked, this, &TForm_Preferences::Button_nowClick);
}

void TForm_Preferences::FormCreate()
{
    const std::string folder = programFolder_.withSeparator();
    const tessaly::settings::IniFile& ini = setupIni_;
    // Valid indexes are 0 to 10; a stored 11 or -1 falls back to Auto.
    ComboBox4.setCurrentIndex(IndexOrDefault(
        ini.ReadInteger(setup::kSetup, setup::kBatchCount, kBatchCountDefault), kBatchCountItems, kBatchCountDefault));
    Edit2.setText(FromStd(ini.ReadString(setup::kSetup, setup::kSnapshot, programFolder_.defaultSnapshotFolder())));
    Edit3.setText(FromStd(ini.ReadString(setup::kSetup, setup::kSoundFile, DefaultSoundFile(folder))));
    // A negative count from the file is shown as 0; -4, for example, becomes 0.
    Edit4.setValue(std::max(0, ini.ReadInteger(setup::kSetup, setup::kSnapshotCount, kSnapshotCountDefault)));
    ComboBox2.setCurrentIndex(
        IndexOrDefault(ini.ReadInteger(setup::kSetup, setup::kSnapshotFormat, kSnapshotFormatDefault),
            static_cast<int>(kSnapshotFormatItems.size()), kSnapshotFormatDefault));
    // No priority button is checked yet, so this raises a toggle and the thread mode is stored
    // again even when it was read unchanged.
    SetPriority(IndexOrDefault(ini.ReadInteger(setup::kSetup, setup::kThreadMode, kThreadModeDefault),
        static_cast<int>(kPriorityItems.size()), kThreadModeDefault));
    Sound_complete.setChecked(ini.ReadBool(setup::kSetup, setup::kSound, kSoundDefault));
    SetAccuracy(ini.ReadBool(setup::kSetup, setup::kClipMode, kClipAccuracyDefault));
    update_check.setChecked(ini.ReadBool(setup::kSetup, setup::kUpdate, kUpdateDefault));
    Keep_date.setChecked(ini.ReadBool(setup::kSetup, setup::kKeepDate, kKeepDateDefault));
    Restore_list.setChecked(ini.ReadBool(setup::kSetup, setup::kRestoreTaskList, kRestoreTaskListDefault));
    // An unknown code reads as the system's language, as the start takes it.
    Language_box.setCurrentIndex(std::max(0,
        Language_box.findData(QString::fromStdString(ini.ReadString(setup::kSetup, setup::kLanguage, std::string())))));
    ComboBox3.setCurrentIndex(IndexOrDefault(ini.ReadInteger(setup::kSetup, setup::kAutoupdate, kAutoupdateDefault),
        static_cast<int>(kUpdateIntervalItems.size()), kAutoupdateDefault));
    // A box that already held the value read raised no change, so the
    // enabling rules are applied once more here.
    Edit3.setEnabled(Sound_complete.isChecked());
    LumoButton2.setEnabled(Sound_complete.isChecked());
    ComboBox3.setEnabled(update_check.isChecked());
    // Comes last because the lines above tick the update box and enable the interval from the
    // stored value.
    ApplyUpdateChannel();
}

// Shows the update controls as off and locked when a package manager does the updates; otherwise
// it changes nothing. Call it after update_check and ComboBox3 have been set, as FormCreate,
// Default and Cancel do, because setting them can tick and enable them again.
void TForm_Preferences::ApplyUpdateChannel()
{
    if (updateChannel_ != tessaly::prefs::UpdateChannel::PackageManager)
        return;
    {
        // The user's own choice in Setup.ini stays as it was, for a portable copy.
        const QSignalBlocker blocker(update_check);
        update_check.setChecked(false);
    }
    update_check.setEnabled(false);
    // Done by hand, since the blocked signal did not reach the handler that normally follows the
    // check box.
    ComboBox3.setEnabled(false);
    update_check.setToolTip(QCoreApplication::translate("TForm_Preferences", kPackageManagerUpdateText));
    // The button gets the explanation alone; whether it can be pressed is not changed here.
    Button_now.setToolTip(QCoreApplication::translate("TForm_Preferences", kPackageManagerUpdateText));
}

void TForm_Preferences::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A new showing may report a failed write again.
    writeFailureShown_ = false;
    // Taken at showing and not at construction, so that Cancel returns to what an earlier OK left
    // and not to the values first loaded.
    RememberValues();
}

// The values are matched to the fields by position. Several neighbours are of type bool, so a
// swapped pair would still compile and Cancel would restore the wrong boxes. The batch count and
// the snapshot count are not noted, so Cancel leaves both as they are.
void TForm_Preferences::RememberValues()
{
    remembered_ = { ComboBox1.currentIndex(), grpPriorityButtons.checkedId(), Edit2.text(), ComboBox2.currentIndex(),
        Edit3.text(), Sound_complete.isChecked(), Clip_1.isChecked(), update_check.isChecked(),
        ComboBox3.currentIndex(), Keep_date.isChecked(), Restore_list.isChecked(), Language_box.currentIndex() };
}

void TForm_Preferences::SetPriority(int index)
{
    // An id without a button gives null, and the present choice then stays.
    if (QAbstractButton* button = grpPriorityButtons.button(index))
        button->setChecked(true);
}

// Both lines are needed. Qt refuses to uncheck the checked button of an exclusive group, so for
// false the first line may do nothing, and checking Clip_2 is what turns Clip_1 off.
void TForm_Preferences::SetAccuracy(bool accuracy)
{
    Clip_1.setChecked(accuracy);
    Clip_2.setChecked(!accuracy);
}

// Change handlers: each stores its value at once.

void TForm_Preferences::ComboBox1Change()
{
    emit AfterDoneChanged(ComboBox1.currentIndex());
}

void TForm_Preferences::grpPriorityClick()
{
    Write(setup::kThreadMode, grpPriorityButtons.checkedId());
}

void TForm_Preferences::ComboBox4Change()
{
    // The index is the number of conversions itself, with 0 for Auto.
    Write(setup::kBatchCount, ComboBox4.currentIndex());
}

void TForm_Preferences::Edit2Change()
{
    Write(setup::kSnapshot, Edit2.text().toStdString());
}

void TForm_Preferences::Edit3Change()
{
    Write(setup::kSoundFile, Edit3.text().toStdString());
}

void TForm_Preferences::Edit4Change()
{
    Write(setup::kSnapshotCount, Edit4.value());
}

void TForm_Preferences::ComboBox2Change()
{
    Write(setup::kSnapshotFormat, ComboBox2.currentIndex());
}

void TForm_Preferences::Sound_completeClick()
{
    const bool on = Sound_complete.isChecked();
    // The sound file can be chosen just while the sound is on; its path is kept when the sound is
    // off.
    Edit3.setEnabled(on);
    LumoButton2.setEnabled(on);
    WriteBool(setup::kSound, on);
}

void TForm_Preferences::Clip_1Click()
{
    // One value covers both buttons: true stands for Clip_1, and choosing Clip_2 stores false.
    WriteBool(setup::kClipMode, Clip_1.isChecked());
}

void TForm_Preferences::Keep_dateClick()
{
    WriteBool(setup::kKeepDate, Keep_date.isChecked());
}

void TForm_Preferences::Restore_listClick()
{
    WriteBool(setup::kRestoreTaskList, Restore_list.isChecked());
}

void TForm_Preferences::Language_boxChange()
{
    // The setting is looked up by language code when loading, so a list position must not be
    // stored here.
    Write(setup::kLanguage, LanguageSetting());
}

void TForm_Preferences::update_checkClick()
{
    ComboBox3.setEnabled(update_check.isChecked());
    WriteBool(setup::kUpdate, update_check.isChecked());
}

void TForm_Preferences::ComboBox3Change()
{
    Write(setup::kAutoupdate, ComboBox3.currentIndex());
}

// Buttons.

void TForm_Preferences::LumoButton1Click()
{
    // The browser always starts at the default folder, not at the current one.
    const std::optional<QString> folder = folderBrowser_.Browse(this, FromStd(programFolder_.defaultSnapshotFolder()));
    // No value means that no folder was chosen, and the old path stays. Setting the text is enough
    // to save it, through Edit2Change.
    if (folder)
        Edit2.setText(*folder);
}

void TForm_Preferences::bsSkinButton4Click()
{
    shell_.Open(Edit2.text());
}

void TForm_Preferences::LumoButton2Click()
{
    const std::optional<QString> file
        = OpenDialog1->Open(this, QCoreApplication::translate("TForm_Preferences", kWaveFilter));
    // As with the folder, an empty result changes nothing and a new text is stored by Edit3Change.
    if (file)
        Edit3.setText(*file);
}

void TForm_Preferences::bsSkinButton1Click()
{
    // Stored through Edit4Change. If the count is 0 already, no signal is raised and nothing is
    // written.
    Edit4.setValue(0);
}

// Sets the controls and lets their handlers store the values; a control that already shows its
// default raises no signal. The snapshot count has its own reset button and is not touched here.
void TForm_Preferences::DefaultButtonClick()
{
    const std::string folder = programFolder_.withSeparator();
    ComboBox4.setCurrentIndex(kBatchCountDefault);
    ComboBox1.setCurrentIndex(kAfterDoneDefault);
    SetPriority(kThreadModeDefault);
    Edit2.setText(FromStd(programFolder_.defaultSnapshotFolder()));
    ComboBox2.setCurrentIndex(kSnapshotFormatDefault);
    Edit3.setText(FromStd(DefaultSoundFile(folder)));
    Sound_complete.setChecked(kSoundDefault);
    SetAccuracy(kClipAccuracyDefault);
    update_check.setChecked(kUpdateDefault);
    ComboBox3.setCurrentIndex(kAutoupdateDefault);
    // Has to follow the two update lines: ticking the box runs update_checkClick, which enables
    // the interval again.
    ApplyUpdateChannel();
    Keep_date.setChecked(kKeepDateDefault);
    Restore_list.setChecked(kRestoreTaskListDefault);
    // Item 0 is the system's language.
    Language_box.setCurrentIndex(0);
}

// Changes are in Setup.ini already, so closing is not enough to undo them. Setting the old values
// runs the handlers, which write them back where they differ: a priority moved from 3 to 5 is
// stored as 3 again.
void TForm_Preferences::button_cancelClick()
{
    ComboBox1.setCurrentIndex(remembered_.afterDone);
    SetPriority(remembered_.priority);
    Edit2.setText(remembered_.snapshotFolder);
    ComboBox2.setCurrentIndex(remembered_.snapshotFormat);
    Edit3.setText(remembered_.soundFile);
    Sound_complete.setChecked(remembered_.sound);
    SetAccuracy(remembered_.accuracy);
    update_check.setChecked(remembered_.update);
    ComboBox3.setCurrentIndex(remembered_.interval);
    ApplyUpdateChannel();
    Keep_date.setChecked(remembered_.keepDate);
    Restore_list.setChecked(remembered_.restoreList);
    Language_box.setCurrentIndex(remembered_.language);
    // Comes after the restoring, so the old values are back in place when the dialog reports its
    // result.
    reject();
}

void TForm_Preferences::Button_OKClick()
{
    // Nothing to write: the handlers stored the changes as they were made.
    accept();
}

void TForm_Preferences::Button_nowClick()
{
    // The callback may be unset, and calling an empty std::function would throw.
    if (OnUpdateNow)
        OnUpdateNow();
}

// Settings file.

void TForm_Preferences::Write(const char* key, const std::string& value)
{
    // The handlers run from Qt signals, and an exception must not travel through Qt's event loop,
    // so a failed write ends here as a message. The control keeps the new value although the file
    // does not have it.
    try {
        setupIni_.WriteString(setup::kSetup, key, value);
    } catch (const tessaly::settings::IniWriteError& error) {
        ReportWriteFailure(error);
    }
}

void TForm_Preferences::Write(const char* key, int value)
{
    try {
        setupIni_.WriteInteger(setup::kSetup, key, value);
    } catch (const tessaly::settings::IniWriteError& error) {
        ReportWriteFailure(error);
    }
}

// Has a name of its own because a bool passed to Write would quietly choose the int overload.
void TForm_Preferences::WriteBool(const char* key, bool value)
{
    try {
        setupIni_.WriteBool(setup::kSetup, key, value);
    } catch (const tessaly::settings::IniWriteError& error) {
        ReportWriteFailure(error);
    }
}

void TForm_Preferences::ReportWriteFailure(const tessaly::settings::IniWriteError& error)
{
    // One message per showing: Default and Cancel change many boxes at once.
    if (writeFailureShown_)
        return;
    // Set before the message opens: the box runs its own event loop, and another failed write in
    // that time must not open a second one.
    writeFailureShown_ = true;
    QMessageBox::critical(this, QStringLiteral("HD Tessaly Pro"), QString::fromUtf8(error.what()));
}
