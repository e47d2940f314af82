/*
 * Builds the application's look in two forms that share their colours: a style sheet and a
 * palette. Rules holds the sheet with %NAME% marks in it, and ThemeStyleSheet fills the marks with
 * colours and picture paths, then adds one background rule per skinned window. ThemePalette gives
 * the matching colours to whatever is painted from the palette instead of the sheet. ApplyTheme
 * puts both on the running application, after the widget style they build on.
 */
#include "Theme.h"

#include "tessaly/common/AssetPaths.h"

#include <QApplication>
#include <QStyleFactory>

namespace {

namespace assets = tessaly::assets;

// Every window class with a background picture of its own.
constexpr const char* kSkinnedWindows[] = { "TForm_Convert", "TForm_seting", "TForm_effect", "TForm_Merge",
    "TForm_SavePro", "TForm_clip", "TForm_Preferences", "TForm_info", "TForm_About", "TForm_crop", "TForm_Update" };

// Colours of the pictures' palette.
constexpr const char* kWindowColour = "#1c2638";
// Serves as %FIELD% in the sheet and as Base in the palette, so entry fields match whichever of
// the two paints them.
constexpr const char* kFieldColour = "#111824";
constexpr const char* kLineColour = "#455775";
// Brighter than the line, yet unlike the accent, which marks the focus only:
// a box the mouse has left may keep its hover look after a popup closed.
constexpr const char* kHoverLineColour = "#6a7fa3";
// ThemeAccent hands out this same constant. The darker %ACCENTDARK% is not derived from it and has
// to be changed separately.
constexpr const char* kAccentColour = "#29b6d8";
constexpr const char* kTextColour = "#e8ebf0";
// Reaches the sheet only; the palette's WindowText uses the brighter kTextColour.
constexpr const char* kLabelColour = "#b9b9b9";
constexpr const char* kDisabledColour = "#66707f";

// The text is no valid sheet until ThemeStyleSheet has replaced the marks, so a new mark here
// needs a replace there. Among rules of equal weight the later one wins, hence the order of
// states: a button both hovered and focused gets the accent border because :focus follows :hover,
// and :disabled comes last to override both. Names after # are object names, which the widgets
// must carry exactly.
QString Rules()
{
    // A closing bracket directly followed by a double quote would end this raw string early, so
    // keep that pair out of the rules.
    return QStringLiteral(R"(
QWidget { font-family: "DejaVu Sans"; font-size: 8pt; color: %TEXT%; }
QLabel { color: %LABEL%; background: transparent; font-family: "DejaVu Sans Condensed"; }
QMenuBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #34445f, stop:1 #1e283a);
    border-bottom: 1px solid %LINE%; }
QMenuBar::item { background: transparent; padding: 3px 10px; }
QMenuBar::item:selected, QMenuBar::item:pressed { background: %ACCENTDARK%; color: white; }
QMenu { background: #1a2333; border: 1px solid %LINE%; padding: 3px; }
QMenu::item { padding: 4px 24px 4px 22px; }
QMenu::item:selected { background: %ACCENTDARK%; color: white; }
QMenu::item:disabled { color: %DISABLED%; }
QMenu::separator { height: 1px; background: %LINE%; margin: 3px 6px; }
QMenu::indicator { width: 10px; height: 10px; left: 6px; }
QMenu::indicator:checked { background: %ACCENT%; border-radius: 5px; }
QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3b4d6b, stop:0.5 #2c3a52, stop:1 #222d40);
    border: 1px solid %LINE%; border-radius: 4px; padding: 2px 8px; color: %TEXT%; }
QPushButton:hover { border-color: %HOVERLINE%; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,
    stop:0 #4a5f82, stop:1 #2b3a54); }
QPushButton:pressed { background: #1b2435; }
QPushButton:focus { border-color: %ACCENT%; }
QPushButton:disabled { color: %DISABLED%; border-color: #2f3b50; background: #222b3a; }
QLineEdit, QSpinBox { background: %FIELD%; border: 1px solid %LINE%; border-radius: 3px; padding: 1px 4px;
    selection-background-color: %ACCENTDARK%; }
QLineEdit:disabled, QSpinBox:disabled { color: %DISABLED%; }
QLineEdit:focus, QSpinBox:focus { border-color: %ACCENT%; }
/* Narrow letters and a slim arrow, so that the settings panel's boxes show
   their longest entries ("2 Channels Stereo") in full. */
QComboBox { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #253149, stop:1 #182131);
    border: 1px solid %LINE%; border-radius: 3px; padding: 1px 1px 1px 3px; font-family: "DejaVu Sans Condensed"; }
QComboBox:hover { border-color: %HOVERLINE%; }
QComboBox:focus { border-color: %ACCENT%; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,
    stop:0 #2d3d5b, stop:1 #1d2940); }
QComboBox:disabled { color: %DISABLED%; }
QComboBox::drop-down { width: 10px; border-left: 1px solid %LINE%; }
QComboBox::down-arrow { image: url("%DROPDOWNARROW%"); width: 8px; height: 5px; }
QComboBox QAbstractItemView { background: #1a2333; border: 1px solid %LINE%;
    selection-background-color: %ACCENTDARK%; }
QCheckBox, QRadioButton { background: transparent; spacing: 5px; }
QCheckBox::indicator, QRadioButton::indicator { width: 11px; height: 11px; border: 1px solid %LINE%;
    background: %FIELD%; }
QCheckBox::indicator { border-radius: 2px; }
QRadioButton::indicator { border-radius: 6px; }
QCheckBox::indicator:hover, QRadioButton::indicator:hover { border-color: %HOVERLINE%; }
QCheckBox::indicator:focus, QRadioButton::indicator:focus { border-color: %ACCENT%; }
QCheckBox::indicator:checked { image: url("%CHECKMARK%"); }
QRadioButton::indicator:checked { background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5,
    stop:0 %ACCENT%, stop:0.5 %ACCENT%, stop:0.6 %FIELD%, stop:1 %FIELD%); }
QCheckBox:disabled, QRadioButton:disabled { color: %DISABLED%; }
QGroupBox { border: 1px solid %LINE%; border-radius: 5px; margin-top: 8px; padding-top: 6px;
    background: rgba(16, 22, 33, 120); }
QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; color: %ACCENT%; }
QTreeView { background: %FIELD%; alternate-background-color: #151e2c; border: 1px solid %LINE%;
    selection-background-color: %ACCENTDARK%; }
/* Narrow letters too, so that the task list's six columns fit across it. */
QTreeView, QHeaderView { font-family: "DejaVu Sans Condensed"; }
QHeaderView::section { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #34445f, stop:1 #232f44);
    color: %TEXT%; border: none; border-right: 1px solid %LINE%; border-bottom: 1px solid %LINE%; padding: 3px 1px; }
QSlider::groove:horizontal { height: 5px; background: %FIELD%; border: 1px solid %LINE%; border-radius: 2px; }
QSlider::handle:horizontal { width: 10px; margin: -5px 0; border-radius: 4px; background: %ACCENT%;
    border: 1px solid #0e5f7f; }
QSlider::handle:horizontal:disabled { background: #3a4860; border-color: #2f3b50; }
QScrollBar:vertical { width: 12px; background: %FIELD%; }
QScrollBar::handle:vertical { background: #34445f; border-radius: 5px; min-height: 20px; margin: 1px; }
QScrollBar::add-line, QScrollBar::sub-line { height: 0; width: 0; }
QFrame#Panel1 { background: black; border: 1px solid %LINE%; }
QLabel#profile_bar { font-family: "DejaVu Sans"; font-size: 9pt; }
QMessageBox#SkinMessage1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2c3a52, stop:1 #161e2c);
    border: 1px solid %ACCENT%; }
QMessageBox#SkinMessage1 QLabel { color: %TEXT%; }
QToolTip { background: #1a2333; color: %TEXT%; border: 1px solid %ACCENT%; }
)");
}

} // namespace

// Fills the shared rules first and appends the window rules after them, so the window rules never
// pass through the mark replacement.
QString ThemeStyleSheet(const std::string& programFolder)
{
    // Joins by plain concatenation, which is why the folder must already end in a separator.
    const auto skinPicture
        = [&](const char* name) { return QString::fromStdString(programFolder + assets::skinPicturePath(name)); };
    QString sheet = Rules();
    // Each call replaces every occurrence of its mark. The percent signs on both sides keep
    // similar names apart: %LINE% does not match inside %HOVERLINE%, nor %ACCENT% inside
    // %ACCENTDARK%, so those pairs may stand in either order.
    sheet.replace(QStringLiteral("%CHECKMARK%"), skinPicture("check-mark"))
        .replace(QStringLiteral("%DROPDOWNARROW%"), skinPicture("drop-down-arrow"))
        .replace(QStringLiteral("%TEXT%"), QString::fromUtf8(kTextColour))
        .replace(QStringLiteral("%LABEL%"), QString::fromUtf8(kLabelColour))
        .replace(QStringLiteral("%HOVERLINE%"), QString::fromUtf8(kHoverLineColour))
        .replace(QStringLiteral("%LINE%"), QString::fromUtf8(kLineColour))
        .replace(QStringLiteral("%ACCENTDARK%"), QStringLiteral("#147ca6"))
        .replace(QStringLiteral("%ACCENT%"), QString::fromUtf8(kAccentColour))
        .replace(QStringLiteral("%FIELD%"), QString::fromUtf8(kFieldColour))
        .replace(QStringLiteral("%DISABLED%"), QString::fromUtf8(kDisabledColour));
    // The name is used as a type selector, which Qt compares with the meta-object's class name; a
    // window needs Q_OBJECT and the exact spelling to get its picture.
    for (const char* window : kSkinnedWindows) {
        const QString picture = QString::fromStdString(programFolder + assets::windowBackgroundPath(window));
        // The three-argument arg() fills all places in one pass, so a folder name that contains
        // "%1" is not taken for a place to fill. For TForm_Merge the rule starts "TForm_Merge {
        // background-color: #1c2638;". The colour shows wherever the picture, drawn once from the
        // top left, does not reach.
        sheet += QStringLiteral("%1 { background-color: %2; background-image: url(\"%3\"); "
                                "background-repeat: no-repeat; background-position: top left; }\n")
                     .arg(QString::fromUtf8(window), QString::fromUtf8(kWindowColour), picture);
    }
    return sheet;
}

// Several values repeat colours written out in the sheet, so a change to one side needs the same
// change on the other.
QPalette ThemePalette()
{
    QPalette palette;
    const QColor window(kWindowColour);
    const QColor text(kTextColour);
    // Without a colour group, setColor sets the active, inactive and disabled colours alike.
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, QColor(kFieldColour));
    // Equals the sheet's alternate-background-color for tree views, #151e2c.
    palette.setColor(QPalette::AlternateBase, QColor(0x15, 0x1e, 0x2c));
    palette.setColor(QPalette::Text, text);
    // The middle stop of the sheet's push button gradient, #2c3a52.
    palette.setColor(QPalette::Button, QColor(0x2c, 0x3a, 0x52));
    palette.setColor(QPalette::ButtonText, text);
    // Equals %ACCENTDARK%, #147ca6, so selections look alike from palette and sheet.
    palette.setColor(QPalette::Highlight, QColor(0x14, 0x7c, 0xa6));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::Link, QColor(kAccentColour));
    // Must follow the calls above: they write the disabled group too and would overwrite the grey
    // with the normal text colour.
    for (const QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setColor(QPalette::Disabled, role, QColor(kDisabledColour));
    return palette;
}

// Needs an existing QApplication.
void ApplyTheme(const tessaly::settings::ProgramFolder& programFolder)
{
    // The cast gives null when there is no application object and also when it is one without
    // widgets; in both cases nothing is changed.
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!application)
        return;
    // create() returns null for a style it does not know, and the current style then stays.
    // setStyle takes ownership of the object. It comes before the palette because changing the
    // style can reset the application's colours.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QApplication::setPalette(ThemePalette());
    // withSeparator() supplies the trailing separator that the path joining in ThemeStyleSheet
    // relies on.
    application->setStyleSheet(ThemeStyleSheet(programFolder.withSeparator()));
}

// Comes from the constant behind %ACCENT% and the palette's link colour, so the three cannot drift
// apart.
QColor ThemeAccent()
{
    return QColor(kAccentColour);
}
