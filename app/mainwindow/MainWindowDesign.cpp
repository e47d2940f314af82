/*
 * Builds the main window's fixed-size face: the constructor creates the menus, places the controls
 * in three groups, loads their pictures and last adds names and keys. The controls are members
 * parented to the window, so the layout methods only position them and set their starting state,
 * with preview and task commands disabled until other code enables them. FitCaptions must follow
 * the placing of the buttons it gets, since it works from their geometry. Picture paths are built
 * on folder_, which the constructor fills before any loading.
 */
#include "MainWindowDesign.h"

#include "GrooveSeek.h"
#include "ScaledPicture.h"
#include "StartInvitation.h"
#include "theme/Theme.h"

#include "tessaly/common/AssetPaths.h"

#include <algorithm>

namespace {

namespace assets = tessaly::assets;

} // namespace

MainWindowDesign::MainWindowDesign(const tessaly::settings::ProgramFolder& programFolder, QWidget* parent)
    : QWidget(parent)
    , folder_(programFolder.withSeparator())
{
    setFixedSize(824, 528);
    Image1.setGeometry(0, 0, 824, 528);
    bsSkinMainMenu1.setGeometry(0, 0, 824, 22);
    bsSkinMainMenu1.setFixedHeight(22);
    Menu = BuildMainMenu(bsSkinMainMenu1, AfterDoneGroup);
    TreePopup = BuildTreePopupMenu(TreePopupMenu);
    TrayMenu = BuildTrayMenu(TrayPopupMenu2);
    // One second passes between starting this timer and its first timeout, which closes the
    // window.
    Timer_close.setInterval(1000);

    LayOutPreview();
    LayOutTaskList();
    LayOutProfileAndOutput();
    LoadPictures();
    NameControls();
    WireKeys();
}

// The window owns the label through its parent, so callers may drop the returned pointer. The
// label takes the size of its translated text.
QLabel* MainWindowDesign::AddLabel(const QString& text, int left, int top)
{
    auto* label = new QLabel(text, this);
    label->move(left, top);
    label->adjustSize();
    return label;
}

void MainWindowDesign::LayOutPreview()
{
    Panel1.setGeometry(7, 29, 280, 209);
    Panel1.setObjectName(QStringLiteral("Panel1"));
    SnapshotNote.setObjectName(QStringLiteral("SnapshotNote"));
    // Overlays the bottom 16 pixels of Panel1: both end at 238, as 222 + 16 and 29 + 209.
    SnapshotNote.setGeometry(7, 222, 280, 16);
    SnapshotNote.setAutoFillBackground(true);
    SnapshotNote.hide();
    Label8.setText(QStringLiteral("00:00:00.000"));
    Label8.move(24, 245);
    Label9.move(90, 245);
    Label7.setText(QStringLiteral("00:00:00.000"));
    Label7.move(98, 245);
    // The time texts must fit between their designed places.
    for (QLabel* label : { &Label8, &Label9, &Label7 }) {
        label->setStyleSheet(QStringLiteral("font-size: 7pt;"));
        label->adjustSize();
    }
    SOUND_ON.setGeometry(177, 245, 15, 12);
    // Shares its place with SOUND_ON, so one of the two has to be hidden at any time.
    SOUND_OFF.setGeometry(177, 245, 15, 12);
    SOUND_OFF.hide();
    SOUND_VOL.setGeometry(196, 246, 68, 17);
    SOUND_VOL.setRange(0, 128);
    SOUND_VOL.setValue(128);
    SOUND_VOL.setEnabled(false);
    bsSkinSlider2.setGeometry(12, 262, 270, 21);
    // The range equals the slider's width of 270 pixels, so it counts steps along the bar and not
    // a time.
    bsSkinSlider2.setRange(0, 270);
    tessaly::widgets::GrooveSeek::Install(bsSkinSlider2);
    bsSkinSlider2.setEnabled(false);
    // The parent is the slider, so these coordinates count from the slider's corner and not from
    // the window's. With scaled contents the picture stretches to whatever width the label is
    // given.
    PLAY_BAR.setGeometry(6, 9, 1, 5);
    PLAY_BAR.setScaledContents(true);
    LumoButton_play.setGeometry(51, 287, 33, 31);
    LumoButton_pause.setGeometry(91, 287, 33, 31);
    LumoButton_stop.setGeometry(131, 287, 33, 31);
    LumoButton_shot.setGeometry(187, 295, 38, 22);
    LumoButton_open.setGeometry(231, 295, 38, 22);
    LumoButton_open.SetAni(true);
    // LumoButton_open is left out and stays usable while there is nothing to play.
    for (TLumoButton* button : { &LumoButton_play, &LumoButton_pause, &LumoButton_stop, &LumoButton_shot })
        button->setEnabled(false);
}

void MainWindowDesign::LayOutTaskList()
{
    MAIN_LOGO.setGeometry(299, 23, 518, 258);

    LumoButton_ADD1.setGeometry(314, 285, 83, 32);
    LumoButton_remove.setGeometry(404, 285, 83, 32);
    LumoButton_remove.setEnabled(false);
    button_merge.setGeometry(505, 289, 65, 25);
    button_clip.setGeometry(584, 289, 65, 25);
    Button_Crop.setGeometry(664, 289, 65, 25);
    button_effect.setGeometry(744, 289, 65, 25);
    // Needs the four geometries set just above, and the buttons in order from left to right.
    FitCaptions({ &button_merge, &button_clip, &Button_Crop, &button_effect });
    for (QPushButton* button : { &button_merge, &button_clip, &Button_Crop, &button_effect })
        button->setEnabled(false);
    // The list's commands, next after the list in Tab order, for work
    // without a mouse; Convert follows the settings.
    for (TLumoButton* button : { &LumoButton_ADD1, &LumoButton_remove })
        button->TakeTabFocus(ThemeAccent(), 7);
}

// A translated caption wider than the design's buttons: the buttons grow
// to the widest caption, sharing the span from the first button's left to
// the last one's right where they stand in a row; the English captions fit
// and keep the design.
void MainWindowDesign::FitCaptions(std::initializer_list<QPushButton*> buttons)
{
    constexpr int kCaptionMargin = 16;
    // The list must not be empty: its first button gives the left edge, top, height and least
    // width for the whole row.
    const QRect first = (*buttons.begin())->geometry();
    const int count = static_cast<int>(buttons.size());
    // QRect::right() is left + width - 1, hence the + 1. For the task buttons the span is 809 -
    // 505 = 304.
    const int span = (*(buttons.end() - 1))->geometry().right() + 1 - first.left();
    int needed = first.width();
    for (const QPushButton* button : buttons)
        needed = std::max(needed, button->fontMetrics().horizontalAdvance(button->text()) + kCaptionMargin);
    // Leaving here keeps the designed places exactly; spreading the row anew could shift buttons
    // by a pixel, as the designed gaps are 14, 15 and 15.
    if (needed == first.width())
        return;
    // Four buttons in a span of 304 get at most 76 each, so the row never runs past its last
    // button's right edge. A single button skips this limit, because its span is its own old width
    // and would undo the growth.
    if (count > 1)
        needed = std::min(needed, span / count);
    // With a needed width of 70 the gap is (304 - 280) / 3 = 8, which puts the buttons at 505,
    // 583, 661 and 739, the last ending at 809 as designed. The test also avoids a division by
    // zero for a single button.
    const int gap = count > 1 ? (span - count * needed) / (count - 1) : 0;
    int left = first.left();
    for (QPushButton* button : buttons) {
        button->setGeometry(left, first.top(), needed, first.height());
        left += needed + gap;
    }
}

void MainWindowDesign::LayOutProfileAndOutput()
{
    AddLabel(tr("Output Profile:"), 22, 465);
    profile_bar.setObjectName(QStringLiteral("profile_bar"));
    profile_bar.setGeometry(94, 460, 488, 21);
    Button_set.setGeometry(108, 442, 61, 18);
    Button_set.setEnabled(false);
    Button_set.hide();
    Button_profile.setGeometry(507, 440, 68, 25);
    Button_profile.hide();

    AddLabel(tr("Output Folder:"), 21, 496)->setBuddy(&video_name1);
    video_name1.setGeometry(94, 492, 465, 18);
    // The folder is not typed here; LumoButton5Click fills the field from the browse dialog.
    video_name1.setReadOnly(true);
    LumoButton5.setGeometry(562, 492, 23, 20);
    Button_open.setGeometry(592, 490, 46, 21);
    FitCaptions({ &Button_open });

    LumoButton_RUN.setGeometry(714, 445, 78, 78);
    LumoButton_RUN.SetAni(true);
    LumoButton_RUN.TakeTabFocus(ThemeAccent(), 38);
}

void MainWindowDesign::LoadPictures()
{
    // folder_ already ends with a separator, so the relative path is simply appended.
    const auto picture = [this](const std::string& path) {
        return tessaly::widgets::LoadScaledPicture(QString::fromStdString(folder_ + path));
    };
    const auto strip = [&](const char* control) { return picture(assets::buttonStripPath("TForm1", control)); };

    Image1.setPixmap(QPixmap::fromImage(picture(assets::windowBackgroundPath("TForm1"))));
    Image1.lower();
    SOUND_ON.setPixmap(QPixmap::fromImage(picture(assets::controlPicturePath("SOUND_ON"))));
    SOUND_OFF.setPixmap(QPixmap::fromImage(picture(assets::controlPicturePath("SOUND_OFF"))));
    PLAY_BAR.setPixmap(QPixmap::fromImage(picture(assets::controlPicturePath("PLAY_BAR"))));
    // The invitation's words are the picture's names for a screen reader too.
    MAIN_LOGO.setAccessibleName(tr("Add your video and audio files"));
    MAIN_LOGO.setAccessibleDescription(tr("Click the button below, or use File > Add Files / Add Folder."));
    // Reads the two texts back from the label, so they must be set before this line; the drawn
    // words and the spoken ones then cannot differ.
    MAIN_LOGO.setPixmap(QPixmap::fromImage(WithStartInvitation(picture(assets::controlPicturePath("MAIN_LOGO")),
        MAIN_LOGO.accessibleName(), MAIN_LOGO.accessibleDescription())));
    // The normal strip, the top half of the profile bar picture.
    const QImage barStrips = picture(assets::profileBarStripsPath());
    const qreal barRatio = barStrips.devicePixelRatio();
    // copy() counts in device pixels, while 489 x 21 is the logical size. At a ratio of 2 it takes
    // 978 x 42 pixels, and setting the ratio on the copy makes it show as 489 x 21 again.
    QImage normalStrip = barStrips.copy(0, 0, qRound(489 * barRatio), qRound(21 * barRatio));
    normalStrip.setDevicePixelRatio(barRatio);
    profile_bar.setPixmap(QPixmap::fromImage(normalStrip));

    // Pairs each picture button with the control name its strip's path is built from; a new button
    // needs a row here to get its picture.
    const struct {
        TLumoButton* button;
        const char* control;
    } buttons[] = {
        { &LumoButton_play, "LumoButton_play" },
        { &LumoButton_pause, "LumoButton_pause" },
        { &LumoButton_stop, "LumoButton_stop" },
        { &LumoButton_shot, "LumoButton_shot" },
        { &LumoButton_open, "LumoButton_open" },
        { &LumoButton_ADD1, "LumoButton_ADD1" },
        { &LumoButton_remove, "LumoButton_remove" },
        { &LumoButton5, "LumoButton5" },
        { &LumoButton_RUN, "LumoButton_RUN" },
    };
    for (const auto& entry : buttons)
        entry.button->SetDesignPicture(strip(entry.control));
    using tessaly::widgets::CaptionLayout;
    using tessaly::widgets::CaptionMark;
    LumoButton_ADD1.SetCaption({ tr("Add"), CaptionLayout::BesideMark, CaptionMark::Plus });
    LumoButton_remove.SetCaption({ tr("Remove"), CaptionLayout::BesideMark, CaptionMark::Minus });
    LumoButton_RUN.SetCaption({ tr("Convert"), CaptionLayout::UnderSymbol, CaptionMark::None });

    // The position in Tray_icon is the progress step, so the pictures must be added in ascending
    // order. Step 0 is also the icon shown at the start.
    for (int step = 0; step < assets::kTrayIconSteps; ++step)
        Tray_icon.emplace_back(QPixmap::fromImage(picture(assets::trayIconPath(step))));
    TrayIcon1.setIcon(Tray_icon.front());
    TrayIcon1.setToolTip(QStringLiteral("HD Tessaly Pro"));
}
